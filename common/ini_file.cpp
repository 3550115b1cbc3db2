/*
 * Reads and writes settings in an INI file while keeping its comments, order, line-end style and
 * encoding. The file is parsed into a list of UTF-8 lines, and lookups scan those lines for the
 * section and then the key. The parsed document is cached with a stamp of the file's metadata, and
 * each access compares stamps to decide whether to read again. Writing edits a copy of the
 * document, replaces the file as a whole and then caches the copy.
 */
#include "common/ini_file.h"

#include "common/atomic_file.h"
#include "common/gbk.h"

#include <algorithm>
#include <ctime>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <vector>

namespace common {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::string_view trimmed(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// Ignores surrounding blanks and the case of ASCII letters, so " Path " equals "path". Other
// characters, Chinese ones included, must match byte for byte.
bool sameName(std::string_view a, std::string_view b) {
  a = trimmed(a);
  b = trimmed(b);
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The file as UTF-8 lines without their line ends, and how it was stored.
struct Document {
  std::vector<std::string> lines;
  std::string newline = "\r\n";
  bool utf8WithBom = false; // a hand-edited UTF-8 file keeps its encoding and its BOM
};

// Bytes without a UTF-8 BOM are taken as GBK. A line end at the end of the file adds no empty
// line: "a" followed by CR LF is one line.
Document parse(std::string_view bytes) {
  Document doc;
  std::string text;
  if (bytes.starts_with(kUtf8Bom)) {
    text.assign(bytes.substr(kUtf8Bom.size()));
    doc.utf8WithBom = true;
  } else {
    text = gbkToUtf8(bytes);
  }
  // The first line end decides for the whole file, and write puts it after each line. A file
  // without one gets CR LF.
  if (auto lf = text.find('\n'); lf != std::string::npos && (lf == 0 || text[lf - 1] != '\r'))
    doc.newline = "\n";
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    doc.lines.emplace_back(line);
    start = end + 1;
  }
  return doc;
}

// Text after the closing bracket is ignored, so "[a] x" names section a. The name may be empty and
// is not trimmed, which sameName makes up for.
std::optional<std::string_view> sectionName(std::string_view line) {
  line = trimmed(line);
  if (line.size() < 2 || line.front() != '[') return std::nullopt;
  size_t close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return line.substr(1, close - 1);
}

// The key of a "key=value" line, or nullopt for comments, blanks and other lines.
std::optional<std::string_view> keyName(std::string_view line) {
  std::string_view t = trimmed(line);
  if (t.empty() || t.front() == ';') return std::nullopt;
  size_t eq = line.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return line.substr(0, eq);
}

// Expects a line that keyName accepted. It splits at the first '=', so "a=b=c" gives "b=c". One
// pair of enclosing quotes is removed after trimming, which lets a quoted value keep its outer
// blanks.
std::string valueOf(std::string_view line) {
  std::string_view value = trimmed(line.substr(line.find('=') + 1));
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    value.remove_prefix(1);
    value.remove_suffix(1);
  }
  return std::string(value);
}

// Lines [first, last) belong to the section (the header excluded); nullopt when it is missing.
struct Span {
  size_t first;
  size_t last;
};
// The first section of that name counts; a later one with the same name is not looked at. A header
// with nothing below it gives an empty span, not nullopt.
std::optional<Span> findSection(const Document& doc, std::string_view section) {
  for (size_t i = 0; i < doc.lines.size(); ++i) {
    auto name = sectionName(doc.lines[i]);
    if (!name || !sameName(*name, section)) continue;
    size_t end = i + 1;
    while (end < doc.lines.size() && !sectionName(doc.lines[end])) ++end;
    return Span{i + 1, end};
  }
  return std::nullopt;
}

std::optional<size_t> findKey(const Document& doc, Span span, std::string_view key) {
  for (size_t i = span.first; i < span.last; ++i) {
    auto name = keyName(doc.lines[i]);
    if (name && sameName(*name, key)) return i;
  }
  return std::nullopt;
}

// Looks at a link itself, not at its target. A dangling link therefore exists here while stampOf,
// which follows it, finds nothing, so write refuses and problem reports it.
bool pathExists(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

// What tells one state of the file from another without reading it.
struct FileStamp {
  dev_t device;
  ino_t inode;
  off_t size;
  timespec modified, changed;

  bool operator==(const FileStamp& other) const {
    auto same = [](const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; };
    return device == other.device && inode == other.inode && size == other.size && same(modified, other.modified) &&
           same(changed, other.changed);
  }
};

std::optional<FileStamp> stampOf(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return FileStamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

// File times advance in clock ticks: a file changed within a tick of being read may change
// again without a new stamp. Its stamp counts only once it is older than that.
bool isSettled(const FileStamp& stamp) {
  // A file changed 40 ms ago is not settled and is parsed again on the next access; one changed
  // 200 ms ago is. A time in the future gives a negative age and also counts as unsettled.
  constexpr long long kTickNs = 100'000'000; // well above the kernel's coarse clock tick
  timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  auto ns = [](const timespec& t) { return static_cast<long long>(t.tv_sec) * 1'000'000'000 + t.tv_nsec; };
  return ns(now) - std::max(ns(stamp.modified), ns(stamp.changed)) > kTickNs;
}

} // namespace

// A line break inside a value would otherwise start a new line that parse could take for a key or
// a section. Each CR and LF becomes its own space, so a CR LF pair leaves two.
std::string singleLine(std::string_view value) {
  std::string out(value);
  for (char& c : out)
    if (c == '\r' || c == '\n') c = ' ';
  return out;
}

struct IniFile::Parsed {
  FileStamp stamp;
  Document doc;
  bool settled; // the stamp alone tells whether the file is still this one
};

// Returns the cached document, or parses the file again if the stamp differs or was not settled;
// nullptr when the file is missing or unreadable. The pointer belongs to parsed_ and holds only
// until the next call of current or write.
const IniFile::Parsed* IniFile::current() const {
  auto stamp = stampOf(path_);
  if (parsed_ && parsed_->settled && stamp && parsed_->stamp == *stamp) return parsed_.get();
  // The old document goes first, so a failed read cannot leave outdated settings behind.
  parsed_.reset();
  if (!stamp) return nullptr;
  auto bytes = readWholeFile(path_); // read after the stamp: a change meanwhile shows next time
  if (!bytes) return nullptr;
  parsed_ = std::make_shared<const Parsed>(Parsed{*stamp, parse(*bytes), isSettled(*stamp)});
  return parsed_.get();
}

// A missing file, section or key gives an empty string, the same as a key with an empty value.
std::string IniFile::read(std::string_view section, std::string_view key) const {
  const Parsed* parsed = current();
  if (!parsed) return {};
  const Document& doc = parsed->doc;
  auto span = findSection(doc, section);
  if (!span) return {};
  auto line = findKey(doc, *span, key);
  return line ? valueOf(doc.lines[*line]) : std::string();
}

// Entries come in file order, with keys trimmed but spelled as in the file.
std::vector<std::pair<std::string, std::string>> IniFile::readSection(std::string_view section) const {
  std::vector<std::pair<std::string, std::string>> entries;
  const Parsed* parsed = current();
  if (!parsed) return entries;
  const Document& doc = parsed->doc;
  auto span = findSection(doc, section);
  if (!span) return entries;
  for (size_t i = span->first; i < span->last; ++i) {
    auto name = keyName(doc.lines[i]);
    // findKey returns the first match, so with "a=1" and "A=2" the second line finds the index of
    // the first and is skipped.
    if (!name || findKey(doc, *span, *name) != i) continue; // only the first of equal keys counts
    entries.emplace_back(std::string(trimmed(*name)), valueOf(doc.lines[i]));
  }
  return entries;
}

bool IniFile::write(std::string_view section, std::string_view key, std::string_view value) const {
  return write({IniEntry{std::string(section), std::string(key), std::string(value)}});
}

// The entries are applied in order to one document and saved with one replacement, so they reach
// the file together or not at all. A section added for one entry is found by the next.
bool IniFile::write(const std::vector<IniEntry>& entries) const {
  Document doc;
  if (pathExists(path_)) {
    const Parsed* parsed = current();
    if (!parsed) return false; // never replace a file whose contents we could not read
    // Works on a copy, so a failed save leaves the cached document as it was.
    doc = parsed->doc;
  }
  for (const IniEntry& e : entries) {
    std::string entry = std::string(trimmed(e.key)) + "=" + singleLine(e.value);
    if (auto span = findSection(doc, e.section)) {
      if (auto line = findKey(doc, *span, e.key)) {
        std::string_view old = doc.lines[*line];
        // Keeps the key as the file spells it, with any blanks before the '=': "Path =1" becomes
        // "Path =2". The new string is complete before it replaces the line that old points into.
        doc.lines[*line] = std::string(old.substr(0, old.find('='))) + "=" + singleLine(e.value);
      } else {
        // Steps back over blank lines at the section's end, so the new key joins the others and
        // the gap before the next header stays.
        size_t at = span->last;
        while (at > span->first && trimmed(doc.lines[at - 1]).empty()) --at;
        doc.lines.insert(doc.lines.begin() + static_cast<std::ptrdiff_t>(at), entry);
      }
    } else {
      doc.lines.push_back("[" + std::string(trimmed(e.section)) + "]");
      doc.lines.push_back(entry);
    }
  }
  std::string text;
  for (const auto& line : doc.lines) text += line + doc.newline;
  if (!writeFileAtomically(path_, doc.utf8WithBom ? std::string(kUtf8Bom) + text : utf8ToGbk(text))) return false;
  auto stamp = stampOf(path_);
  // Marked as settled at once, so the next access uses this document without reading the file
  // back. If the stamp cannot be taken, the cache is dropped, but the save still counts as done.
  parsed_ = stamp ? std::make_shared<const Parsed>(Parsed{*stamp, std::move(doc), true}) : nullptr;
  return true;
}

// An empty result means there is nothing to report, which includes a file that does not exist yet.
// Being unreadable is checked first, because then the settings are not even loaded.
std::string IniFile::problem() const {
  if (!pathExists(path_)) return {};
  if (!current()) return "无法读取设置文件“" + path_.string() + "”。程序将使用默认设置，且不会改写该文件。";
  // Asks about the end of the link chain, since that is the file a save would replace.
  if (writeRefusal(writeDestination(path_)) == WriteRefusal::readOnly)
    return "设置文件“" + path_.string() + "”是只读的。程序照常读取它，但不会改写它：更改的设置不会保存。";
  return {};
}

} // namespace common
