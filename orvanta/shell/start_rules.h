#pragma once
// Decisions of the start sequence that need no window.

#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

// How many running processes are copies of this program, this one included. A Windows-style
// name "Orvanta V9.0.exe" counts "Orvanta V9.0.EXE" and "Orvanta V9.0.exe" (exact case); a name
// without an extension counts itself.
int countRunningCopies(std::string_view ownExecutable, const std::vector<std::string>& runningExecutables);

// The 1-based position of the last voice that reads Chinese well, 0 when there is none.
int findPreferredChineseVoice(const std::vector<std::string>& voices);

} // namespace orvanta
