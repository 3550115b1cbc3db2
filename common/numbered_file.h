#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace common {

// folder / (prefix + N + extension) for the smallest N from 1 at which nothing exists yet
// (a dangling link counts as existing, so it is never written through).
std::filesystem::path firstFreeNumberedPath(const std::filesystem::path& folder,
                                            std::string_view prefix, std::string_view extension);

// Writes the bytes as a new file at the first free number: complete or not at all, and never in
// place of a file that appeared meanwhile. The file's path, or nullopt when it was not written.
std::optional<std::filesystem::path> writeNewNumberedFile(const std::filesystem::path& folder, std::string_view prefix,
                                                          std::string_view extension, std::string_view bytes);

// Moves the file to the first free number of the folder, never in place of a file that appeared
// meanwhile (copied when the folder is on another file system). Its new path, or nullopt when
// it could not be moved: it is then still where it was.
std::optional<std::filesystem::path> moveToNewNumberedFile(const std::filesystem::path& file,
                                                           const std::filesystem::path& folder,
                                                           std::string_view prefix, std::string_view extension);

} // namespace common
