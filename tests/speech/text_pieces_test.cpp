/*
 * Checks how text is cut up before it is spoken: into sentences of bounded length, and into runs
 * of hanzi or Latin text. The tables pair an input with the exact pieces expected, blanks
 * included, since joined pieces must give back the spoken text. The last test walks nextSentence()
 * by feeding the end of each span back in until an empty span comes.
 */
#include "speech/synthesis/text_pieces.h"

#include <gtest/gtest.h>

using speech::ScriptRun;
using speech::splitScriptRuns;
using speech::splitSentences;
using Pieces = std::vector<std::string>;

TEST(SplitSentences, CutsAfterSentenceEnds) {
  struct Case {
    std::string text;
    Pieces pieces;
  } cases[] = {
      {"Hello there. How are you? Fine!", {"Hello there.", " How are you?", " Fine!"}},
      {"打开记事本。关闭窗口！好吗？", {"打开记事本。", "关闭窗口！", "好吗？"}},
      {"line one\nline two", {"line one\n", "line two"}},
      {"pi is 3.14 and www.example.com works", {"pi is 3.14 and www.example.com works"}},
      {"", {}},
      {"  \n \t\n", {}},
      {"...!?", {"...!?"}},
      {"Wait... what", {"Wait...", " what"}},
  };
  for (const auto& c : cases) EXPECT_EQ(splitSentences(c.text), c.pieces) << c.text;
}

// The limit counts bytes. "aaaa bbbb " fills exactly 10, and "一二三，" fills 12, because each of its
// characters takes 3 bytes. With a limit of 7, two characters make 6 and a third would make 9.
TEST(SplitSentences, BoundsLongStretchesAtBlanksOrCommas) {
  EXPECT_EQ(splitSentences("aaaa bbbb cccc dddd", 10), (Pieces{"aaaa bbbb ", "cccc dddd"}));
  EXPECT_EQ(splitSentences("一二三，四五六，七八九", 12), (Pieces{"一二三，", "四五六，", "七八九"}));
  // Without a break, the cut falls between characters, never inside one.
  EXPECT_EQ(splitSentences("一二三四五六七", 7), (Pieces{"一二", "三四", "五六", "七"}));
  std::string huge(200'000, 'x');
  auto pieces = splitSentences(huge);
  std::size_t total = 0;
  for (const auto& piece : pieces) {
    EXPECT_LE(piece.size(), 400u);
    total += piece.size();
  }
  // Together with the size check this shows that cutting loses and repeats nothing.
  EXPECT_EQ(total, huge.size());
}

// Holds two bytes that UTF-8 does not allow and a character cut short at the end; all must come
// through unchanged.
TEST(SplitSentences, KeepsMalformedUtf8) {
  std::string text = "ab\xff\xfe cd. \xe4\xb8";
  std::string joined;
  for (const auto& piece : splitSentences(text)) joined += piece;
  EXPECT_EQ(joined, text);
}

namespace speech {
// Lies in the namespace of ScriptRun so that GoogleTest finds it by argument-dependent lookup.
void PrintTo(const ScriptRun& run, std::ostream* out) { *out << (run.hanzi ? "hanzi:" : "latin:") << run.text; }
} // namespace speech

// Blanks, digits and punctuation join a neighbouring run, as in "第3章, ". Text with no letters at
// all counts as hanzi.
TEST(SplitScriptRuns, SeparatesHanziFromLatinText) {
  struct Case {
    std::string text;
    std::vector<ScriptRun> runs;
  } cases[] = {
      {"打开记事本", {{"打开记事本", true}}},
      {"open notepad", {{"open notepad", false}}},
      {"打开 Notepad 程序", {{"打开 ", true}, {"Notepad ", false}, {"程序", true}}},
      {"Windows 10 系统", {{"Windows 10 ", false}, {"系统", true}}},
      {"第3章, chapter 3", {{"第3章, ", true}, {"chapter 3", false}}},
      {"  2024年", {{"  2024年", true}}},
      {"...", {{"...", true}}},
      {"12345", {{"12345", true}}},
      {"café 咖啡", {{"café ", false}, {"咖啡", true}}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(splitScriptRuns(c.text), c.runs) << c.text;
}

TEST(NextSentence, TellsWhereEachSentenceLiesAndPassesOverBlanks) {
  const std::string text = "  \n第一句。 Second one! \n\n第三";
  std::vector<speech::TextSpan> spans;
  for (auto s = speech::nextSentence(text, 0); s.begin < s.end; s = speech::nextSentence(text, s.end)) spans.push_back(s);
  std::vector<std::string> sentences;
  for (const auto& s : spans) sentences.push_back(text.substr(s.begin, s.end - s.begin));
  EXPECT_EQ(sentences, (std::vector<std::string>{"第一句。", " Second one!", "第三"}));
  EXPECT_EQ(spans.front().begin, 3u) << "the blank line before it is passed over";
  EXPECT_EQ(speech::nextSentence(text, spans.back().end), (speech::TextSpan{text.size(), text.size()}));
  // All five bytes are blank, so the empty span lies at the end of the text.
  EXPECT_EQ(speech::nextSentence("  \r\n ", 0), (speech::TextSpan{5, 5}));
}
