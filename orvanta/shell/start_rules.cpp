#include "orvanta/shell/start_rules.h"

#include "speech/synthesizer.h"

#include <algorithm>
#include <array>

namespace orvanta {

int countRunningCopies(std::string_view ownExecutable, const std::vector<std::string>& runningExecutables) {
  bool hasExtension = ownExecutable.size() > 4 && ownExecutable[ownExecutable.size() - 4] == '.';
  std::string base(hasExtension ? ownExecutable.substr(0, ownExecutable.size() - 4) : ownExecutable);
  auto isCopy = [&](const std::string& name) {
    return name == base + ".EXE" || name == base + ".exe" || (!hasExtension && name == base);
  };
  return static_cast<int>(std::count_if(runningExecutables.begin(), runningExecutables.end(), isCopy));
}

int findPreferredChineseVoice(const std::vector<std::string>& voices) {
  constexpr std::array<std::string_view, 5> kChineseVoices = {
      "Microsoft Simplified Chinese", "Chinese Female Voice(SmartRead)", "VW Wang", "VW Lily", speech::kMandarinVoice};
  int found = 0;
  for (size_t i = 0; i < voices.size(); ++i)
    if (std::find(kChineseVoices.begin(), kChineseVoices.end(), voices[i]) != kChineseVoices.end())
      found = static_cast<int>(i) + 1;
  return found;
}

} // namespace orvanta
