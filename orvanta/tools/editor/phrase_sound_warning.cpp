/*
 * Turns what a phrase check found into the warning shown before a phrase is saved. Unsayable words
 * come first, then a line for each command the phrase was heard as, then one line for those merely
 * close in sound. The closing question is added only if there is something to warn of.
 */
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
  std::vector<std::string> named; // too close in pronunciation only
  std::size_t unnamed = 0;
  for (const auto& alike : found.soundsLike) {
    const std::string other = "“" + alike.phrase + "”", self = "“" + phrase + "”";
    if (alike.heard)
      warning += self + "听起来像已有的命令" + other + "：试着念出" + self + "，被听成了" + other + "。\n";
    else if (named.size() < kNamedSoundAlikes)
      named.push_back(alike.phrase);
    else
      ++unnamed;
  }
  // With five close commands, three are named and two counted, so "等" follows the third name.
  if (!named.empty())
    warning += "“" + phrase + "”听起来和已有的命令" + quotedList(named) + (unnamed ? "等" : "") +
               "太像，说的时候可能被听成别的命令。\n";
  return warning.empty() ? warning : warning + "仍然保存吗？";
}

} // namespace orvanta
