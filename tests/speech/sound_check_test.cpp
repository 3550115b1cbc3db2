// How alike phrases sound to the recognizer, and what in a phrase it cannot say.

#include "speech/pronunciation/phrase_sound_check.h"

#include <gtest/gtest.h>

namespace speech {
namespace {

PhoneGraph graphOf(const std::vector<std::vector<std::string>>& words) {
  PhoneGraph graph;
  for (const auto& pronunciations : words) graph.appendWord(pronunciations);
  return graph;
}

TEST(PhoneDistance, NearPhonesCostLessAndTheClosestReadingsCount) {
  auto da = graphOf({{"D AA"}});
  EXPECT_EQ(phoneDistance(da, da), 0);
  EXPECT_LT(phoneDistance(da, graphOf({{"T AA"}})), phoneDistance(da, graphOf({{"M AA"}})));
  EXPECT_DOUBLE_EQ(phoneDistance(da, graphOf({{"D AA S"}})), gapCost("S"));
  // A word's second reading, or a second reading of the whole phrase, is as good as its first.
  EXPECT_EQ(phoneDistance(graphOf({{"K AY"}, {"M AA", "D AA"}}), graphOf({{"K AY", "G AY"}, {"D AA"}})), 0);
  auto twoWays = graphOf({{"S IY", "S IH"}});
  twoWays.addAlternative(graphOf({{"T UW"}, {"K AY"}}));
  EXPECT_EQ(phoneDistance(twoWays, graphOf({{"T UW K AY"}})), 0);
  EXPECT_EQ(phoneDistance(twoWays, graphOf({{"S IH"}})), 0);
  EXPECT_EQ(twoWays.shortestLength(), 2);
}

PhraseSoundCheck& sounds() {
  static PhraseSoundCheck check;
  return check;
}

TEST(PhraseSoundCheck, FlagsPhrasesTheDecoderTakesForOneAnother) {
  ASSERT_TRUE(sounds().ready());
  struct Case {
    const char* a;
    const char* b;
    bool tooClose;
  };
  for (const auto& c : std::initializer_list<Case>{
           {"Open the browser", "open the browser!", true}, // the same words
           {"复制", "复制", true},
           // Heard one for the other by the decoder.
           {"全选", "下一项", true},
           {"开始录音", "停止录音", true},
           {"删除", "重做", true},
           {"start dictation", "stop dictation", true},
           // Long phrases a syllable apart: the share of phones that differ is small, their
           // number is what counts.
           {"打开浏览器", "打开计算器", true},
           {"光标向上", "光标向下", true},
           // Short phrases with nothing in common are told apart, though few phones differ.
           {"复制", "粘贴", false},
           {"copy", "paste", false},
           {"打开", "open", false},
           {"打开浏览器", "复制", false},
           {"关闭电脑", "打开日历", false},
       }) {
    EXPECT_EQ(sounds().tooAlike(c.a, c.b).has_value(), c.tooClose)
        << c.a << " / " << c.b << ": " << sounds().distance(c.a, c.b);
    EXPECT_EQ(sounds().distance(c.a, c.b), sounds().distance(c.b, c.a)) << c.a << " / " << c.b;
  }
}

TEST(PhraseSoundCheck, NamesWhatCannotBeSaidAndTheClosestPhrasesFirst) {
  struct Case {
    const char* phrase;
    std::vector<std::string> unsayable;
  };
  for (const auto& c : std::initializer_list<Case>{
           {"打开 Photoshopx", {"photoshopx"}},
           {"打开䶵 zzyzxqv", {"䶵", "zzyzxqv"}},
           {"打开QQ", {}}, // spelled
           {"第2个", {}},
           {"!?", {}},      // nothing to say, nothing in the way
       })
    EXPECT_EQ(sounds().unsayableWords(c.phrase), c.unsayable) << c.phrase;

  auto found = sounds().check("打开计算机", {"复制", "打开计算器", "打开 Photoshopx", "打开计算机"});
  EXPECT_TRUE(found.unsayableWords.empty());
  ASSERT_EQ(found.soundsLike.size(), 2u);
  EXPECT_EQ(found.soundsLike[0].phrase, "打开计算机");
  EXPECT_EQ(found.soundsLike[0].distance, 0);
  EXPECT_EQ(found.soundsLike[1].phrase, "打开计算器");

  auto pairs = sounds().closestPairs({"复制", "打开计算器", "粘贴", "打开计算机"});
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_EQ(pairs[0].first, "打开计算器");
  EXPECT_EQ(pairs[0].second, "打开计算机");
}

TEST(PhraseSoundCheck, WithoutThePronouncingDictionaryItFindsNothing) {
  PhraseSoundCheck missing(PinyinDictionary::kDefaultPath, "/nonexistent/cmudict");
  EXPECT_FALSE(missing.ready());
  EXPECT_TRUE(missing.unsayableWords("打开 Photoshopx").empty());
  EXPECT_TRUE(missing.check("复制", {"复制"}).soundsLike.empty());
}

} // namespace
} // namespace speech
