#pragma once
// Decisions of the start sequence that need no window.

#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

// The 1-based position of the last voice that reads Chinese well, 0 when there is none.
int findPreferredChineseVoice(const std::vector<std::string>& voices);

} // namespace orvanta
