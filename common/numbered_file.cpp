#include "common/numbered_file.h"

#include "common/atomic_file.h"

#include <string>
#include <system_error>

namespace common {
namespace fs = std::filesystem;

fs::path firstFreeNumberedPath(const fs::path& folder, std::string_view prefix,
                               std::string_view extension) {
  for (unsigned long n = 1;; ++n) {
    fs::path candidate = folder / (std::string(prefix) + std::to_string(n) + std::string(extension));
    std::error_code ec;
    if (fs::symlink_status(candidate, ec).type() == fs::file_type::not_found) return candidate;
  }
}

std::optional<fs::path> writeNewNumberedFile(const fs::path& folder, std::string_view prefix,
                                             std::string_view extension, std::string_view bytes) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path target = firstFreeNumberedPath(folder, prefix, extension);
    const auto staged = stageFile(target, bytes);
    if (!staged) return std::nullopt;
    // A hard link is made only where nothing is: a file of that name made since is kept.
    std::error_code linked, ignored;
    fs::create_hard_link(staged->temporary, target, linked);
    fs::remove(staged->temporary, ignored);
    if (!linked) return target;
    if (linked != std::errc::file_exists) return std::nullopt;
  }
  return std::nullopt;
}

} // namespace common
