#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The executable file of that name in the first folder of PATH that has one. Only absolute
// folders count: an empty or relative entry, which would mean the current folder, is skipped.
std::optional<std::string> findOnPath(const std::string& name);

// Starts argv[0] (looked up by findOnPath when it has no slash) with exactly these arguments, no
// shell involved, in a session of its own, with stdin from /dev/null, no descriptors beyond
// 0-2, default signal handling, and without a parent that must wait for it: an intermediate
// process starts it and is reaped at once. Returns whether it was started.
bool spawnDetached(const std::vector<std::string>& argv);

} // namespace platform
