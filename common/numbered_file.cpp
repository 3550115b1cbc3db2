/*
 * Claims a free number with a hard link, because a link fails where a name already exists while a
 * rename would replace it. New bytes are staged in full under a temporary name, linked under the
 * number, and the temporary name is then removed. A move links the existing file in the same way
 * and removes its old name.
 */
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

namespace {

// A hard link is made only where nothing is: a file of that name made since is kept.
std::optional<fs::path> linkAtFirstFreeNumber(const fs::path& file, const fs::path& folder, std::string_view prefix,
                                              std::string_view extension, std::error_code& error) {
  // Another program can take the number between the search and the link; the search then runs
  // again, so if 3 was just taken, 4 is tried. Other errors end the loop at once.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path target = firstFreeNumberedPath(folder, prefix, extension);
    fs::create_hard_link(file, target, error);
    if (!error) return target;
    if (error != std::errc::file_exists) return std::nullopt;
  }
  return std::nullopt;
}

} // namespace

std::optional<fs::path> writeNewNumberedFile(const fs::path& folder, std::string_view prefix,
                                             std::string_view extension, std::string_view bytes) {
  // The number found here only shapes the temporary name; the final one is searched for again when
  // linking.
  const auto staged = stageFile(firstFreeNumberedPath(folder, prefix, extension), bytes);
  if (!staged) return std::nullopt;
  std::error_code error, ignored;
  auto written = linkAtFirstFreeNumber(staged->temporary, folder, prefix, extension, error);
  fs::remove(staged->temporary, ignored);
  return written;
}

std::optional<fs::path> moveToNewNumberedFile(const fs::path& file, const fs::path& folder, std::string_view prefix,
                                              std::string_view extension) {
  std::error_code error, ignored;
  auto moved = linkAtFirstFreeNumber(file, folder, prefix, extension, error);
  if (!moved && error == std::errc::cross_device_link) {
    // A hard link cannot cross file systems, so the bytes are first copied into the folder and the
    // link is made from that copy.
    const fs::path copy = folder / ("." + file.filename().string() + ".part");
    if (fs::copy_file(file, copy, error)) {
      moved = linkAtFirstFreeNumber(copy, folder, prefix, extension, error);
      fs::remove(copy, ignored);
    }
  }
  // The old name goes only once the new one exists.
  if (moved) fs::remove(file, ignored);
  return moved;
}

} // namespace common
