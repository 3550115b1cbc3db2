/*
 * Finds words by binary search over the line offsets of a dictionary file held as one string,
 * cutting words and phones out of the text when asked. load builds and sorts the offsets, and
 * linesOf depends on that order for both knows and readings. The views passed between the private
 * methods point into text_ and must not outlive it.
 */
#include "speech/pronunciation/pronouncing_dictionary.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

namespace speech {

namespace {

std::string_view lineAt(const std::string& text, std::uint32_t start) {
  auto end = text.find('\n', start);
  std::string_view line(text.data() + start, (end == std::string::npos ? text.size() : end) - start);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// "start(2)" is a reading of "start".
std::string_view withoutReadingNumber(std::string_view entry) {
  auto open = entry.find('(');
  // The open > 0 test keeps an entry that begins with a bracket from becoming an empty word.
  if (open != std::string_view::npos && open > 0 && entry.back() == ')') entry = entry.substr(0, open);
  return entry;
}

} // namespace

std::optional<PronouncingDictionary> PronouncingDictionary::load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream contents;
  contents << in.rdbuf();
  PronouncingDictionary dictionary;
  dictionary.text_ = std::move(contents).str();
  const std::string& text = dictionary.text_;
  for (std::size_t start = 0; start < text.size();) {
    auto line = lineAt(text, static_cast<std::uint32_t>(start));
    auto blank = line.find(' ');
    // Only lines with a word, a blank and something after it are indexed; wordAt and phonesAt rely
    // on that blank being there.
    if (blank != 0 && blank != std::string_view::npos && blank + 1 < line.size())
      dictionary.lines_.push_back(static_cast<std::uint32_t>(start));
    auto end = text.find('\n', start);
    start = end == std::string::npos ? text.size() : end + 1;
  }
  if (dictionary.lines_.empty()) return std::nullopt;
  // The offsets were gathered in file order and "start" and "start(2)" compare equal, so a stable
  // sort is what keeps the readings in that order. text_ must already be in place, as wordAt reads
  // from it.
  std::stable_sort(dictionary.lines_.begin(), dictionary.lines_.end(),
                   [&](std::uint32_t a, std::uint32_t b) { return dictionary.wordAt(a) < dictionary.wordAt(b); });
  return dictionary;
}

std::shared_ptr<const PronouncingDictionary> PronouncingDictionary::shared(const std::filesystem::path& file) {
  static std::mutex guard;
  static std::map<std::filesystem::path, std::weak_ptr<const PronouncingDictionary>> held;
  // The lock is held through loading, so callers arriving together wait and then get the same copy
  // instead of each reading the file.
  std::lock_guard lock(guard);
  // The map holds weak pointers, so the dictionary is freed with its last user and read again on
  // the next call. A failed load leaves an empty pointer behind and is tried again too.
  if (auto dictionary = held[file].lock()) return dictionary;
  auto loaded = load(file);
  if (!loaded) return nullptr;
  auto dictionary = std::make_shared<const PronouncingDictionary>(std::move(*loaded));
  held[file] = dictionary;
  return dictionary;
}

std::string_view PronouncingDictionary::wordAt(std::uint32_t line) const {
  auto text = lineAt(text_, line);
  return withoutReadingNumber(text.substr(0, text.find(' ')));
}

std::string_view PronouncingDictionary::phonesAt(std::uint32_t line) const {
  auto text = lineAt(text_, line);
  return text.substr(text.find(' ') + 1);
}

auto PronouncingDictionary::linesOf(std::string_view word) const
    -> std::pair<std::vector<std::uint32_t>::const_iterator, std::vector<std::uint32_t>::const_iterator> {
  // The two searches pass their arguments in opposite orders, hence the two lambdas. Comparison is
  // by exact bytes, and an unknown word gives two equal iterators.
  auto first = std::lower_bound(lines_.begin(), lines_.end(), word,
                                [&](std::uint32_t line, std::string_view w) { return wordAt(line) < w; });
  auto last = std::upper_bound(first, lines_.end(), word,
                               [&](std::string_view w, std::uint32_t line) { return w < wordAt(line); });
  return {first, last};
}

bool PronouncingDictionary::knows(const std::string& word) const {
  auto [first, last] = linesOf(word);
  return first != last;
}

std::vector<std::string> PronouncingDictionary::readings(const std::string& word) const {
  std::vector<std::string> result;
  auto [first, last] = linesOf(word);
  for (auto line = first; line != last; ++line) result.emplace_back(phonesAt(*line));
  return result;
}

} // namespace speech
