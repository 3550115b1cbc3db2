/*
 * Searches the installed voices for known Chinese ones by exact name.
 */
#include "orvanta/shell/start_rules.h"

#include "speech/synthesizer.h"

#include <algorithm>
#include <array>

namespace orvanta {

int findPreferredChineseVoice(const std::vector<std::string>& voices) {
  constexpr std::array<std::string_view, 5> kChineseVoices = {
      "Microsoft Simplified Chinese", "Chinese Female Voice(SmartRead)", "VW Wang", "VW Lily", speech::kMandarinVoice};
  int found = 0;
  // Runs to the end without stopping, so the last match wins: matches at indexes 1 and 3 give 4.
  for (size_t i = 0; i < voices.size(); ++i)
    if (std::find(kChineseVoices.begin(), kChineseVoices.end(), voices[i]) != kChineseVoices.end())
      found = static_cast<int>(i) + 1;
  return found;
}

} // namespace orvanta
