#include "speech/pronunciation/pronouncing_dictionary.h"

#include <fstream>

namespace speech {

std::optional<PronouncingDictionary> PronouncingDictionary::load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  PronouncingDictionary dictionary;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto blank = line.find(' ');
    if (blank == 0 || blank == std::string::npos || blank + 1 == line.size()) continue;
    std::string word = line.substr(0, blank);
    if (auto variant = word.find('('); variant != std::string::npos && word.back() == ')') word.resize(variant);
    dictionary.readings_[word].push_back(line.substr(blank + 1));
  }
  if (dictionary.readings_.empty()) return std::nullopt;
  return dictionary;
}

const std::vector<std::string>& PronouncingDictionary::readings(const std::string& word) const {
  static const std::vector<std::string> kNone;
  auto found = readings_.find(word);
  return found == readings_.end() ? kNone : found->second;
}

} // namespace speech
