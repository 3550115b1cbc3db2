/*
 * Rewrites a Windows file filter as a wx wildcard. The filter is split at '|' into description and
 * pattern pairs, and each pattern list is split again at ';', trimmed and extended with upper-case
 * forms. "Text|*.txt||" becomes "Text|*.txt;*.TXT".
 */
#include "ui/wx/file_filter.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace ui::wx {

namespace {

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    // Without a further separator end is npos, and the count is still large enough to reach the
    // end of the text. Empty parts are kept, so pairs stay aligned.
    parts.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

std::string patternsFor(const std::string& windowsPatterns) {
  std::string result;
  auto add = [&](const std::string& pattern) {
    if (!result.empty()) result += ';';
    result += pattern;
  };
  for (std::string pattern : split(windowsPatterns, ';')) {
    pattern.erase(0, pattern.find_first_not_of(' '));
    pattern.erase(pattern.find_last_not_of(' ') + 1);
    if (pattern.empty()) continue;
    if (pattern == "*.*") {
      add("*");
      continue;
    }
    add(pattern);
    std::string upper = pattern;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    if (upper != pattern) add(upper);
  }
  return result.empty() ? "*" : result;
}

} // namespace

std::string toWxWildcard(const std::string& windowsFilter) {
  std::vector<std::string> parts = split(windowsFilter, '|');
  while (!parts.empty() && parts.back().empty()) parts.pop_back();
  std::string wildcard;
  // A last description without patterns is left out: "A|*.a|B" yields an entry for A alone.
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    if (!wildcard.empty()) wildcard += '|';
    wildcard += parts[i] + '|' + patternsFor(parts[i + 1]);
  }
  return wildcard.empty() ? "*" : wildcard;
}

} // namespace ui::wx
