#pragma once
// Whole-file reads and crash-safe whole-file writes.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace common {

// The file's bytes; nullopt when it cannot be read (missing, a folder, a device, an I/O error).
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

// A complete copy of the new contents beside the target, not yet in its place. Writing a file
// is stageFile + commitStagedFile: a crash between the two leaves the old file untouched.
struct StagedFile {
  std::filesystem::path temporary;
  std::filesystem::path target;
};
std::optional<StagedFile> stageFile(const std::filesystem::path& target, std::string_view bytes);
bool commitStagedFile(const StagedFile& staged);

// Replaces the file's contents atomically: readers see either the old or the new file, never
// a torn or empty one. Returns false (and leaves the old file) when anything fails.
bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);

} // namespace common
