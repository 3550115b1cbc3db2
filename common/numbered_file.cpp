#include "common/numbered_file.h"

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

} // namespace common
