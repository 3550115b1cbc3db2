#include "orvanta/tools/editor/phrase_sound_warning.h"

#include <algorithm>
#include <vector>

namespace orvanta {
namespace {

// More sound-alikes than this are summed up with "等".
constexpr std::size_t kNamedSoundAlikes = 3;

std::string quotedList(const std::vector<std::string>& items) {
  std::string text;
  for (const auto& item : items) text += (text.empty() ? "" : "、") + std::string("“") + item + "”";
  return text;
}

} // namespace

std::string phraseSoundWarning(const std::string& phrase, const speech::PhraseCheck& found) {
  std::string warning;
  if (!found.unsayableWords.empty())
    warning = "语音识别读不出" + quotedList(found.unsayableWords) + "，“" + phrase + "”将不能用语音执行。\n";
  if (!found.soundsLike.empty()) {
    std::vector<std::string> named;
    for (std::size_t i = 0; i < std::min(found.soundsLike.size(), kNamedSoundAlikes); ++i)
      named.push_back(found.soundsLike[i].phrase);
    warning += "“" + phrase + "”听起来和已有的命令" + quotedList(named) +
               (found.soundsLike.size() > named.size() ? "等" : "") + "太像，说的时候可能被听成别的命令。\n";
  }
  return warning.empty() ? warning : warning + "仍然保存吗？";
}

} // namespace orvanta
