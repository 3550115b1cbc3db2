#pragma once
// Hanzi to pinyin with word-level readings, so that polyphones are read as in the word they
// stand in (重新 chong xin, 银行 yin hang, 调整 tiao zheng).
//
// The readings come from the Rime "pinyin_simp" dictionary (Debian package
// rime-data-pinyin-simp, Apache-2.0, derived from the Android Pinyin IME): simplified
// characters, about 65,000 words and characters in plain text, each with a frequency. Luna
// Pinyin (rime-data-luna-pinyin) was set aside because it is made for traditional script: it
// reads the simplified 开 as "jian" and 关 as "xiao"; libpinyin-data holds only binary tables
// that need libpinyin itself to read.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace speech {

class PinyinDictionary {
public:
  static constexpr const char* kDefaultPath = "/usr/share/rime-data/pinyin_simp.dict.yaml";

  // Reads a Rime dictionary file; nullopt when it cannot be read or holds no entries.
  static std::optional<PinyinDictionary> load(const std::filesystem::path& file);

  // The toneless syllables of a run of hanzi, split into the fewest dictionary words (ties go
  // to the more frequent words). Nullopt when a character has no reading.
  std::optional<std::vector<std::string>> syllables(std::string_view hanzi) const;

  std::size_t size() const { return entries_.size(); }

private:
  struct Entry {
    std::string reading; // syllables separated by blanks
    double weight = 0;
  };
  std::unordered_map<std::string, Entry> entries_;
  std::size_t longestWord_ = 1; // in characters
};

} // namespace speech
