// How phrases become words the recognizer can listen for: pinyin readings and phones,
// numbers, English words, and the grammar that maps what is heard back to the phrase.

#include "speech/pronunciation/british_readings.h"
#include "speech/pronunciation/phrase_grammar.h"
#include "speech/pronunciation/pinyin_dictionary.h"
#include "speech/pronunciation/pinyin_phones.h"
#include "speech/pronunciation/spoken_numbers.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace speech {
namespace {

using Words = std::vector<std::string>;

// Loaded on first use from the default path and shared by the tests that read Chinese.
const PinyinDictionary& pinyin() {
  static const auto dictionary = PinyinDictionary::load(PinyinDictionary::kDefaultPath);
  return *dictionary;
}

// A syllable can have several phone sequences. The cases fix the first one and allow four at most.
TEST(PinyinPhones, MapsInitialsAndFinalsToEnglishPhones) {
  struct Case {
    const char* syllable;
    const char* first;
  };
  for (auto [syllable, first] : std::initializer_list<Case>{
           {"kai", "K AY"},        {"zhuang", "JH W AA NG"}, {"xue", "SH Y UW EH"},
           {"ju", "JH Y UW"},      {"lv", "L Y UW"},         {"zi", "Z IH"},
           {"shi", "SH ER"},       {"yi", "IY"},             {"wei", "W EY"},
           {"yuan", "Y UW AA N"},  {"er", "ER"},             {"ng", "NG"},
           {"bo", "B W AO"},       {"ci", "T S IH"}}) {
    auto phones = pinyinPhones(syllable);
    ASSERT_FALSE(phones.empty()) << syllable;
    EXPECT_EQ(phones.front(), first) << syllable;
    EXPECT_LE(phones.size(), 4u) << syllable;
  }
  // These are not whole syllables: an initial without a final, or letters left over after a valid
  // start such as "kaii".
  for (auto wrong : {"", "x", "zhx", "kaii", "hello"}) EXPECT_TRUE(pinyinPhones(wrong).empty()) << wrong;
}

// Reads the dictionary file directly instead of through its class, so a syllable that has no
// phones is named even if no phrase in the tests uses it.
TEST(PinyinPhones, EverySyllableOfTheDictionaryHasPhones) {
  std::ifstream in(PinyinDictionary::kDefaultPath);
  std::set<std::string> syllables;
  for (std::string line; std::getline(in, line);) {
    auto tab1 = line.find('\t');
    // Header and blank lines have no tab and carry no reading.
    if (tab1 == std::string::npos) continue;
    // The reading is the text between the first two tabs: "hao" in "好\thao\t5". Where there is no
    // second tab the length comes out huge, and substr stops at the end of the line.
    auto reading = line.substr(tab1 + 1, line.find('\t', tab1 + 1) - tab1 - 1);
    for (std::size_t start = 0; start < reading.size();) {
      // The last syllable has no space after it, so the end of the reading closes it; start then
      // moves past the size and ends the loop.
      auto end = std::min(reading.find(' ', start), reading.size());
      syllables.insert(reading.substr(start, end - start));
      start = end + 1;
    }
  }
  // Guards against a pass with nothing checked, should the file be missing or its layout change.
  ASSERT_GT(syllables.size(), 400u);
  for (const auto& s : syllables) EXPECT_FALSE(pinyinPhones(s).empty()) << s;
}

// R goes unless a vowel follows, ER becomes AH, and OW also gets the form AH UW. A word with both,
// such as "closer", yields one reading with just the ending changed and one with both changes. A
// word that would come out the same yields none.
TEST(BritishReadings, NoRBeforeConsonantsAndASchwaInTheGoatVowel) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"S T AA R T", {"S T AA T"}},                           // start
      {"F AO R W ER D", {"F AO W AH D"}},                     // forward
      {"B R AW Z ER", {"B R AW Z AH"}},                       // browser: the r before a vowel stays
      {"K AA R", {"K AA"}},                                   // car
      {"G OW", {"G AH UW"}},                                  // go
      {"K L OW Z ER", {"K L OW Z AH", "K L AH UW Z AH"}},     // closer
      {"V EH R IY", {}},                                      // very: nothing to change
      {"R EH D", {}},                                         // red
      {"", {}},
  };
  for (const auto& [american, other] : cases) EXPECT_EQ(britishReadings(american), other) << american;
}

// These characters have more than one reading, and the word around them decides: 行 is "hang" in 银行
// but "xing" alone.
TEST(PinyinDictionary, ReadsPolyphonesAsInTheirWord) {
  EXPECT_EQ(pinyin().syllables("重新启动"), (Words{"chong", "xin", "qi", "dong"}));
  EXPECT_EQ(pinyin().syllables("银行"), (Words{"yin", "hang"}));
  EXPECT_EQ(pinyin().syllables("调整音量"), (Words{"tiao", "zheng", "yin", "liang"}));
  EXPECT_EQ(pinyin().syllables("音乐"), (Words{"yin", "yue"}));
  EXPECT_EQ(pinyin().syllables("打开"), (Words{"da", "kai"}));
  EXPECT_EQ(pinyin().syllables("行"), (Words{"xing"})); // alone: the more frequent reading
  // Text that has no pinyin gives no value at all, which differs from an empty list of syllables.
  EXPECT_EQ(pinyin().syllables("a"), std::nullopt);
}

TEST(PinyinDictionary, MissingOrEmptyFileGivesNothing) {
  testing_support::TempFolder folder;
  EXPECT_FALSE(PinyinDictionary::load(folder / "none.yaml"));
  // A file with a header but no entries counts as no dictionary, the same as a missing one.
  std::ofstream(folder / "empty.yaml") << "---\nname: x\n...\n";
  EXPECT_FALSE(PinyinDictionary::load(folder / "empty.yaml"));
  // The entries cover one with a weight, one without, and one with two characters but a single
  // syllable.
  std::ofstream(folder / "small.yaml") << "---\n...\n\n好\thao\t5\n你好\tni hao\n坏的\thuai\n";
  auto small = PinyinDictionary::load(folder / "small.yaml");
  ASSERT_TRUE(small);
  EXPECT_EQ(small->size(), 2u); // the entry with too few syllables is skipped
  // 你好 is matched as a word first, and the character left over is then looked up alone.
  EXPECT_EQ(small->syllables("你好好"), (Words{"ni", "hao", "hao"}));
}

// Up to four digits are read as a number, while 13800, with five, is read digit by digit, as is
// 007 with its leading zeros. Chinese puts "ling" where a place is skipped, as in 105, and 12
// starts with "shi" without a "yi" before it.
TEST(SpokenNumbers, ReadsInChineseAndEnglish) {
  struct Case {
    const char* digits;
    Words chinese;
    Words english;
  };
  for (const auto& c : std::vector<Case>{
           {"0", {"ling"}, {"zero"}},
           {"7", {"qi"}, {"seven"}},
           {"12", {"shi", "er"}, {"twelve"}},
           {"20", {"er", "shi"}, {"twenty"}},
           {"99", {"jiu", "shi", "jiu"}, {"ninety", "nine"}},
           {"105", {"yi", "bai", "ling", "wu"}, {"one", "hundred", "five"}},
           {"2024", {"er", "qian", "ling", "er", "shi", "si"}, {"two", "thousand", "twenty", "four"}},
           {"007", {"ling", "ling", "qi"}, {"zero", "zero", "seven"}},
           {"13800", {"yi", "san", "ba", "ling", "ling"}, {"one", "three", "eight", "zero", "zero"}},
       }) {
    EXPECT_EQ(chineseNumberSyllables(c.digits), c.chinese) << c.digits;
    EXPECT_EQ(englishNumberWords(c.digits), c.english) << c.digits;
  }
}

// A dictionary of a few English words stands in for the model's.
PhraseReader reader(bool chinese) {
  // Static, so the lambda below needs no capture and the returned reader can be used after this
  // function ends.
  static const std::set<std::string> known = {"open", "the", "browser", "don't", "stop", "a",
                                              "q", "m", "p", "three", "one", "two", "twelve"};
  // A null dictionary is what turns Chinese off.
  return PhraseReader([](const std::string& w) { return known.count(w) > 0; },
                      chinese ? &pinyin() : nullptr);
}

// Case, punctuation and extra spaces drop out, and unknown letter groups are spelt out. With
// Chinese on, a number gets both a Chinese and an English reading, so 第2个 can be heard with
// "py_er" or with "two" in the middle.
TEST(PhraseReader, ReadsEnglishChineseMixedAndNumbers) {
  struct Case {
    const char* phrase;
    bool chinese;
    std::vector<Words> readings;
  };
  for (const auto& c : std::vector<Case>{
           {"Open the Browser!", false, {{"open", "the", "browser"}}},
           {"  don't   STOP ", false, {{"don't", "stop"}}},
           {"QQ", false, {{"q", "q"}}},
           {"ＱＱ", true, {{"q", "q"}}},
           {"MP3", false, {{"m", "p", "three"}}},
           {"打开浏览器", true, {{"py_da", "py_kai", "py_liu", "py_lan", "py_qi"}}},
           {"打开 browser", true, {{"py_da", "py_kai", "browser"}}},
           {"12", true, {{"py_shi", "py_er"}, {"twelve"}}},
           {"12", false, {{"twelve"}}},
           {"第2个", true, {{"py_di", "py_er", "py_ge"}, {"py_di", "two", "py_ge"}}},
       }) {
    EXPECT_EQ(reader(c.chinese).readings(c.phrase), c.readings) << c.phrase;
  }
}

// One part that cannot be read leaves the whole phrase without readings, whether it is an unknown
// long word or nothing but punctuation.
TEST(PhraseReader, PhrasesThatCannotBeSaid) {
  for (auto phrase : {"", "   ", "!?,.", "，。！", "supercalifragilistic", "'''"})
    EXPECT_TRUE(reader(true).readings(phrase).empty()) << phrase;
  EXPECT_TRUE(reader(false).readings("打开").empty()); // no Chinese without pinyin
}

TEST(PhraseGrammar, MapsWhatIsHeardBackToTheListedPhrase) {
  // The list holds two phrases that read alike, one given twice, and two with nothing to say.
  std::vector<std::string> phrases = {"Open the browser", "open the browser!", "", "打开", "...",
                                      "12", "打开"};
  PhraseGrammar grammar(phrases, reader(true));
  EXPECT_EQ(grammar.phraseOf("open the browser"), "Open the browser"); // the first that reads so
  EXPECT_EQ(grammar.phraseOf("py_da py_kai"), "打开");
  EXPECT_EQ(grammar.phraseOf("twelve"), "12");
  EXPECT_EQ(grammar.phraseOf("py_shi py_er"), "12");
  // Part of a phrase is not a match; the whole reading has to be heard.
  EXPECT_EQ(grammar.phraseOf("open"), std::nullopt);
  EXPECT_EQ(grammar.unpronounceable(), (Words{"", "..."}));
  // The four are "open the browser", "py_da py_kai", "py_shi py_er" and "twelve".
  EXPECT_EQ(grammar.alternatives().size(), 4u); // one per distinct reading
  // The word list holds no repeats, although 打开 was given twice.
  EXPECT_EQ(std::count(grammar.words().begin(), grammar.words().end(), "py_da"), 1);
}

TEST(PhraseGrammar, NothingSayableGivesNoGrammar) {
  PhraseGrammar grammar({"", "?!", "   "}, reader(false));
  EXPECT_TRUE(grammar.alternatives().empty());
  EXPECT_EQ(grammar.unpronounceable().size(), 3u);
}

} // namespace
} // namespace speech
