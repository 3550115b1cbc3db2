/*
 * Turns the seed text into records and writes them out as a new library. Parsing is strict and
 * stops at the first bad line, and createLibraryFromSeed looks at the error before it creates
 * anything, so a damaged seed leaves no partly filled library behind.
 */
#include "orvanta/commands/library_seed.h"

#include "common/atomic_file.h"
#include "orvanta/commands/command_library.h"

#include <charconv>

namespace orvanta {

namespace {

std::vector<std::string_view> splitTabs(std::string_view line) {
  std::vector<std::string_view> columns;
  size_t start = 0;
  // Empty columns are kept so that later ones do not shift: a line with two tabs in a row still
  // has a column between them.
  for (size_t tab; (tab = line.find('\t', start)) != std::string_view::npos; start = tab + 1)
    columns.push_back(line.substr(start, tab - start));
  columns.push_back(line.substr(start));
  return columns;
}

bool toInt(std::string_view text, int& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole column must be a number: "12x", " 12", "+12" and an empty column all fail.
  return ec == std::errc() && end == text.data() + text.size();
}

} // namespace

ParsedSeed parseLibrarySeed(std::string_view text) {
  ParsedSeed seed;
  int lineNumber = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty() || line.starts_with('#')) continue;

    auto columns = splitTabs(line);
    CommandRecord r;
    int ordinal = 0;
    // The count is tested first, so no missing column is read. Ten columns are enough; a remark
    // after them is ignored.
    bool ok = columns.size() >= 10 && toInt(columns[0], ordinal) && toInt(columns[1], r.命令类型) &&
              toInt(columns[4], r.横坐标) && toInt(columns[5], r.纵坐标) && toInt(columns[6], r.点击类型) &&
              toInt(columns[7], r.第一键) && toInt(columns[8], r.第二键) && toInt(columns[9], r.第三键);
    // Ordinals must run 1, 2, 3 without gaps or repeats. With two records read the next must say
    // 3, however many comments or empty lines lie between; those count only towards the line
    // number in the message.
    if (!ok || ordinal != static_cast<int>(seed.records.size()) + 1 || columns[2].empty()) {
      seed.error = "命令库种子第 " + std::to_string(lineNumber) + " 行有误。";
      return seed;
    }
    r.语音命令 = columns[2];
    r.执行 = columns[3];
    seed.records.push_back(std::move(r));
  }
  return seed;
}

std::string createLibraryFromSeed(const std::filesystem::path& library, const std::filesystem::path& seed) {
  auto text = common::readWholeFile(seed);
  if (!text) return "找不到命令库种子文件“" + seed.string() + "”，无法建立命令库。";
  ParsedSeed parsed = parseLibrarySeed(*text);
  if (!parsed.error.empty()) return parsed.error;
  if (!createLibrary(library, parsed.records)) return "无法建立命令库“" + library.string() + "”。";
  return {};
}

} // namespace orvanta
