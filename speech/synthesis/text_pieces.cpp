/*
 * Cuts UTF-8 text into pieces for speech in two independent ways: into sentences, and into runs of
 * one script. Both walk the text through decodeUtf8, which moves on by at least one byte, so
 * malformed input cannot stall them. The sentence search keeps no state between calls: a caller
 * passes the end of one span as the start of the next, as splitSentences does.
 */
#include "speech/synthesis/text_pieces.h"

namespace speech {
namespace {

struct Character {
  char32_t code;
  std::size_t size;
};

// Decodes the character at `at`; a malformed byte counts as one character of its own.
Character decodeUtf8(std::string_view text, std::size_t at) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
  unsigned char lead = byte(0);
  std::size_t size = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (size == 0 || at + size > text.size()) return {lead, 1};
  // The mask keeps the payload bits of the lead byte: for the bytes E4 BD A0 it leaves 4, and the
  // loop makes 13D, then 4F60.
  char32_t code = size == 1 ? lead : lead & (0x7F >> size);
  for (std::size_t k = 1; k < size; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return {lead, 1};
    code = (code << 6) | (byte(k) & 0x3F);
  }
  return {code, size};
}

bool isBlank(char32_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 0x3000 || c == 0xA0; }

bool endsSentenceAlways(char32_t c) {
  return c == '\n' || c == U'。' || c == U'！' || c == U'？' || c == U'；' || c == U'…';
}

// These marks also occur inside numbers and names, so 3.14 stays whole.
bool endsSentenceBeforeBlank(char32_t c) { return c == '.' || c == '!' || c == '?' || c == ';'; }

bool isSoftBreak(char32_t c) { return isBlank(c) || c == ',' || c == U'，' || c == U'、' || c == ':' || c == U'：'; }

bool onlyBlanks(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    auto c = decodeUtf8(text, at);
    if (!isBlank(c.code)) return false;
    at += c.size;
  }
  return true;
}

enum class Script { kNeutral, kHanzi, kOther };

Script scriptOf(char32_t c) {
  if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) ||
      (c >= 0x20000 && c <= 0x3FFFF) || c == 0x3007)
    return Script::kHanzi;
  bool asciiLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  if (c < 0x80) return asciiLetter ? Script::kOther : Script::kNeutral;
  bool punctuation = (c >= 0xA0 && c <= 0xBF) || (c >= 0x2000 && c <= 0x206F) || (c >= 0x3000 && c <= 0x303F) ||
                     (c >= 0xFF00 && c <= 0xFF20) || (c >= 0xFF3B && c <= 0xFF40) || (c >= 0xFF5B && c <= 0xFF65);
  // Beyond ASCII, whatever is neither hanzi nor listed punctuation counts as a letter, kana and
  // full-width Latin included.
  return punctuation ? Script::kNeutral : Script::kOther;
}

// The end of the stretch that starts at `start`, blank or not.
std::size_t stretchEnd(std::string_view text, std::size_t start, std::size_t maxBytes) {
  std::size_t softBreak = 0; // just after the last soft break of the stretch; 0: none yet
  for (std::size_t at = start; at < text.size();) {
    auto c = decodeUtf8(text, at);
    std::size_t next = at + c.size;
    bool blankFollows = next >= text.size() || isBlank(decodeUtf8(text, next).code);
    if (endsSentenceAlways(c.code) || (endsSentenceBeforeBlank(c.code) && blankFollows)) return next;
    // With maxBytes 10, "hello world again" overflows at the d and is cut after the first blank,
    // at 6. The sentence marks are tested before this, so one that crosses the limit stays with
    // its sentence.
    if (next - start > maxBytes) {
      std::size_t cut = softBreak > start ? softBreak : at;
      return cut == start ? next : cut; // next: a single character longer than maxBytes
    }
    if (isSoftBreak(c.code)) softBreak = next;
    at = next;
  }
  return text.size();
}

} // namespace

TextSpan nextSentence(std::string_view text, std::size_t from, std::size_t maxBytes) {
  while (from < text.size()) {
    // The end lies past from even when maxBytes is 0, so the loop moves on.
    std::size_t end = stretchEnd(text, from, maxBytes);
    if (!onlyBlanks(text.substr(from, end - from))) return {from, end};
    from = end;
  }
  return {text.size(), text.size()};
}

std::vector<std::string> splitSentences(std::string_view text, std::size_t maxBytes) {
  std::vector<std::string> sentences;
  for (TextSpan s = nextSentence(text, 0, maxBytes); s.begin < s.end; s = nextSentence(text, s.end, maxBytes))
    sentences.emplace_back(text.substr(s.begin, s.end - s.begin));
  return sentences;
}

std::vector<ScriptRun> splitScriptRuns(std::string_view text) {
  std::vector<ScriptRun> runs;
  Script current = Script::kNeutral;
  std::string pending;
  for (std::size_t at = 0; at < text.size();) {
    auto c = decodeUtf8(text, at);
    auto script = scriptOf(c.code);
    if (script != Script::kNeutral && script != current && current != Script::kNeutral) {
      runs.push_back({std::move(pending), current == Script::kHanzi});
      // A moved-from string has no guaranteed content, so it is emptied before the next run.
      pending.clear();
    }
    // Neutral characters leave the current script alone: "第3章 Hello, 世界" gives "第3章 ", "Hello, "
    // and "世界".
    if (script != Script::kNeutral) current = script;
    pending.append(text.substr(at, c.size));
    at += c.size;
  }
  if (!pending.empty()) runs.push_back({std::move(pending), current != Script::kOther});
  return runs;
}

} // namespace speech
