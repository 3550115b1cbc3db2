#pragma once
// The English words the recognizer knows and their phones, read from the acoustic model's own
// pronouncing dictionary (lines "start S T AA R T", a second reading as "start(2) ...").

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace speech {

class PronouncingDictionary {
public:
  static constexpr const char* kDefaultPath = "/usr/share/pocketsphinx/model/en-us/cmudict-en-us.dict";

  // Nullopt when the file cannot be read or holds no words.
  static std::optional<PronouncingDictionary> load(const std::filesystem::path& file);

  bool knows(const std::string& word) const { return readings_.contains(word); }
  // The word's readings, the first as the dictionary lists it first; empty for an unknown word.
  const std::vector<std::string>& readings(const std::string& word) const;

private:
  std::unordered_map<std::string, std::vector<std::string>> readings_;
};

} // namespace speech
