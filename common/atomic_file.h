#pragma once
// Whole-file reads and crash-safe whole-file writes.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace common {

// The file's bytes; nullopt when it cannot be read (missing, a folder, a device, an I/O error).
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

// Where a write to the path lands: the end of its chain of symbolic links, or the path itself.
std::filesystem::path writeDestination(const std::filesystem::path& path);

// Why the file at a write destination must not be replaced. A missing file may be created; a
// folder, device, socket or FIFO is never replaced, nor a file without write permission (even
// for a user who could override it).
enum class WriteRefusal { none, notARegularFile, readOnly };
WriteRefusal writeRefusal(const std::filesystem::path& destination);

// A complete copy of the new contents beside the target, not yet in its place. Writing a file
// is stageFile + commitStagedFile: a crash between the two leaves the old file untouched.
// A link at the target is followed: the file it points to gets the new contents. Nothing is
// staged when writeRefusal forbids the write.
struct StagedFile {
  std::filesystem::path temporary;
  std::filesystem::path target; // the write destination
};
std::optional<StagedFile> stageFile(const std::filesystem::path& target, std::string_view bytes);
bool commitStagedFile(const StagedFile& staged);

// Removes what stageFile left beside the target when a process ended between staging and
// committing: regular files of this user named as its copies are. Only for when no other
// process can be writing the target.
void removeStagedLeftovers(const std::filesystem::path& target);

// Replaces the file's contents atomically: readers see either the old or the new file, never
// a torn or empty one. Returns false (and leaves the old file) when anything fails.
bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);

} // namespace common
