// The phrase check that also listens: phrases said by espeak-ng and decoded.

#include "speech/hearing/listening_check.h"
#include "tests/speech/spoken_audio.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace speech {
namespace {

// Exercises a ListeningCheck with espeak-ng's voices and with a voice that does not exist, then a
// phrase checker that is prepared and released around its checks. The library phrases and one
// ListeningCheck sit in function-local statics, built on first use and shared by the tests of this
// process. The test without a synthesizer makes its own check, so the shared one keeps its voices.
const std::vector<std::string>& library() {
  static const auto phrases = testing_support::libraryPhrases();
  return phrases;
}

// Edits a copy, since library() hands out the shared list. Every equal entry goes; a phrase that
// is not listed leaves the copy as it was.
std::vector<std::string> libraryWithout(const std::string& phrase) {
  auto inUse = library();
  std::erase(inUse, phrase);
  return inUse;
}

ListeningCheck& listening() {
  static ListeningCheck check;
  return check;
}

// The pointer reaches into `found.soundsLike`, so `found` must be a variable that outlives it, not
// a temporary. Null when the phrase was not flagged.
const SoundAlike* alikeOf(const PhraseCheck& found, const std::string& phrase) {
  auto alike = std::find_if(found.soundsLike.begin(), found.soundsLike.end(),
                            [&](const SoundAlike& a) { return a.phrase == phrase; });
  return alike == found.soundsLike.end() ? nullptr : &*alike;
}

TEST(ListeningCheck, APhraseHeardAsAnotherIsFlaggedThoughTheirPronunciationsAreFar) {
  ASSERT_TRUE(listening().hearing().ready());
  // One of espeak-ng's voices says 注销 so that it is heard as 缩小.
  auto found = listening().check("注销用户", libraryWithout("注销用户"));
  const SoundAlike* alike = alikeOf(found, "缩小页面");
  ASSERT_NE(alike, nullptr);
  EXPECT_TRUE(alike->heard);
  EXPECT_GT(alike->distance, kTooCloseDistance) << "the pronunciations alone would not flag it";
  EXPECT_TRUE(std::is_partitioned(found.soundsLike.begin(), found.soundsLike.end(),
                                  [](const SoundAlike& a) { return a.heard; }))
      << "what was heard comes first";
}

TEST(ListeningCheck, AClearlyDistinctPhraseIsNotHeardAsAnother) {
  auto found = listening().check("查看今天的天气", library());
  EXPECT_TRUE(std::none_of(found.soundsLike.begin(), found.soundsLike.end(),
                           [](const SoundAlike& a) { return a.heard; }));
}

TEST(ListeningCheck, WithoutTheSynthesizerItFindsWhatThePronunciationsShow) {
  ListeningCheck deaf(std::vector<HearingVoice>{{"no-such-voice", 50, 160}});
  auto found = deaf.check("打开计算机", library());
  EXPECT_FALSE(deaf.hearing().ready());
  PhraseSoundCheck sounds;
  auto expected = sounds.check("打开计算机", library());
  // An assertion that ends the test, because the loop below indexes both lists by the same i.
  ASSERT_EQ(found.soundsLike.size(), expected.soundsLike.size());
  for (std::size_t i = 0; i < found.soundsLike.size(); ++i) {
    EXPECT_EQ(found.soundsLike[i].phrase, expected.soundsLike[i].phrase);
    EXPECT_FALSE(found.soundsLike[i].heard);
  }
  EXPECT_TRUE(deaf.hearing().hear("打开计算机", library()).empty());
}

TEST(PhraseChecker, ChecksPreparedOrNotAndAgainAfterLettingGo) {
  auto checker = createPhraseChecker();
  checker->prepare();
  checker->release(); // while it loads
  // The first round checks after prepare(), the second straight after a release(), so check() must
  // then manage without a prepare() before it.
  for (bool prepared : {true, false}) {
    if (prepared) checker->prepare();
    auto found = checker->check("打开 zzyzxqv", {"复制"});
    EXPECT_EQ(found.unsayableWords, std::vector<std::string>{"zzyzxqv"});
    EXPECT_EQ(checker->check("复制!", {"复制", "粘贴"}).soundsLike.size(), 1u);
    checker->release();
  }
}

} // namespace
} // namespace speech
