#pragma once
// The English words the recognizer knows and their phones, read from the acoustic model's own
// pronouncing dictionary (lines "start S T AA R T", a second reading as "start(2) ...").
// The 134,000 words are kept as the file's text with a sorted index of its lines, a few
// megabytes, and one copy serves every user in the process.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace speech {

class PronouncingDictionary {
public:
  static constexpr const char* kDefaultPath = "/usr/share/pocketsphinx/model/en-us/cmudict-en-us.dict";

  // Nullopt when the file cannot be read or holds no words.
  static std::optional<PronouncingDictionary> load(const std::filesystem::path& file);
  // The file's dictionary, read once for all who hold it at the same time; nullptr when it
  // cannot be read.
  static std::shared_ptr<const PronouncingDictionary> shared(const std::filesystem::path& file = kDefaultPath);

  bool knows(const std::string& word) const;
  // The word's readings, in the order the dictionary lists them; empty for an unknown word.
  std::vector<std::string> readings(const std::string& word) const;

private:
  std::string_view wordAt(std::uint32_t line) const;
  std::string_view phonesAt(std::uint32_t line) const;
  std::pair<std::vector<std::uint32_t>::const_iterator, std::vector<std::uint32_t>::const_iterator>
  linesOf(std::string_view word) const;

  std::string text_;
  std::vector<std::uint32_t> lines_; // where each entry's line starts, by word, readings in file order
};

} // namespace speech
