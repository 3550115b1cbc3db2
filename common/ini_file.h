#pragma once
// An INI file in the classic Windows private-profile form, GBK on disk, UTF-8 in the API. A file
// that starts with a UTF-8 byte order mark is read and written as UTF-8 and keeps its mark.
// The file is parsed once and kept until it changes on disk (its identity, size or times), so
// that a hand edit counts at the next call; every write replaces the file atomically and keeps
// every other section, key, comment and their order byte for byte.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace common {

struct IniEntry {
  std::string section;
  std::string key;
  std::string value;
};

// The value as the file stores it: every line break becomes a blank.
std::string singleLine(std::string_view value);

class IniFile {
public:
  explicit IniFile(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& path() const { return path_; }

  // The stored value; empty when the file, the section or the key is missing. Section and key
  // names match without regard to ASCII case or surrounding blanks, as Windows does.
  std::string read(std::string_view section, std::string_view key) const;

  // Stores the value, creating the file, section and key as needed. Line breaks in the value
  // become blanks, so a value can never add lines of its own. A link at the path is written
  // through to its file. Returns false, and leaves the file as it was, when the file exists but
  // cannot be read, is read-only, or the new file cannot be written.
  bool write(std::string_view section, std::string_view key, std::string_view value) const;
  // Stores all the values, in order, by one replacement of the file: either all of them are
  // written or, on false, none.
  bool write(const std::vector<IniEntry>& entries) const;

  // The keys of the section with their values, in file order; a key that appears twice counts
  // once, as read() sees it.
  std::vector<std::pair<std::string, std::string>> readSection(std::string_view section) const;

  // Empty when the file is missing, or readable and writable; otherwise a message for the user.
  std::string problem() const;

private:
  struct Parsed;
  // The file as it is on disk now; nullptr when it is missing or cannot be read.
  const Parsed* current() const;

  std::filesystem::path path_;
  mutable std::shared_ptr<const Parsed> parsed_;
};

} // namespace common
