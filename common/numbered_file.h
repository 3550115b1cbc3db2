#pragma once

#include <filesystem>
#include <string_view>

namespace common {

// folder / (prefix + N + extension) for the smallest N from 1 at which nothing exists yet
// (a dangling link counts as existing, so it is never written through).
std::filesystem::path firstFreeNumberedPath(const std::filesystem::path& folder,
                                            std::string_view prefix, std::string_view extension);

} // namespace common
