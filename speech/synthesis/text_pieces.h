#pragma once
// Speech is synthesized piece by piece: the first sentence sounds while the rest is still text,
// and stopping takes effect between pieces.

#include <string>
#include <string_view>
#include <vector>

namespace speech {

// Where a sentence lies in its text, in bytes: [begin, end).
struct TextSpan {
  std::size_t begin = 0;
  std::size_t end = 0;

  bool operator==(const TextSpan&) const = default;
};

// The first sentence of a UTF-8 text that starts at or after `from`; an empty span at the
// text's end when none is left. A sentence ends after a line break, after 。！？；… and after
// . ! ? ; followed by a blank. A longer stretch is cut after its last blank or comma within
// maxBytes (or, lacking one, at maxBytes). Stretches made only of blanks are passed over. Only
// the sentence asked for is looked at, so a long text costs nothing before its first sentence.
TextSpan nextSentence(std::string_view text, std::size_t from, std::size_t maxBytes = 400);

// All sentences of the text, in order.
std::vector<std::string> splitSentences(std::string_view text, std::size_t maxBytes = 400);

struct ScriptRun {
  std::string text;
  bool hanzi = false;

  bool operator==(const ScriptRun&) const = default;
};

// Splits a text into runs of hanzi and runs of other letters. Digits, punctuation and blanks
// belong to the run before them (at the start, to the run after them); a text without letters
// or hanzi is one hanzi run, so that its digits are read in Chinese.
std::vector<ScriptRun> splitScriptRuns(std::string_view text);

} // namespace speech
