// The recognizer with the real engine: human recordings, phrases spoken by espeak-ng, speech
// that is no command, live audio through a private PulseAudio server, training, bad input.

#include "speech/audio/capture.h"
#include "speech/pronunciation/phrase_grammar.h"
#include "speech/recognition/speaker_training.h"
#include "speech/recognition/sphinx_recognizer.h"
#include "tests/speech/poor_channels.h"
#include "tests/speech/spoken_audio.h"
#include "tests/support/pulse_server.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>

namespace speech {
namespace {

using testing_support::speak;
using testing_support::Speaker;

const std::filesystem::path kTestData = "/usr/share/pocketsphinx/test/data";

std::unique_ptr<PhraseDecoder> decoderFor(int language, const std::vector<std::string>& phrases) {
  std::string error;
  auto decoder = PhraseDecoder::create({}, language, &error);
  EXPECT_TRUE(decoder) << error;
  if (decoder) decoder->setPhrases(phrases);
  return decoder;
}

std::vector<int16_t> recording(const std::filesystem::path& file) {
  auto samples = readRecording(file);
  EXPECT_TRUE(samples) << file;
  return samples.value_or(std::vector<int16_t>{});
}

// How a spoken set fared: the shares decoded right and decoded right with enough confidence
// to act on, and what went wrong, for the failure message.
struct SetScore {
  double decoded = 0;
  double accepted = 0;
  std::string misses;
};

SetScore scoreOf(PhraseDecoder& decoder, const std::vector<std::string>& phrases,
                 const std::vector<Speaker>& speakers, double noiseDb = 0) {
  int decoded = 0, accepted = 0, all = 0;
  SetScore score;
  for (const auto& speaker : speakers)
    for (const auto& phrase : phrases) {
      auto audio = testing_support::padded(speak(phrase, speaker));
      if (noiseDb > 0) audio = testing_support::withNoise(audio, noiseDb);
      auto result = decoder.recognize(audio, false);
      ++all;
      decoded += result.phrase == phrase;
      accepted += result.phrase == phrase && result.accepted;
      if (result.phrase != phrase || !result.accepted)
        score.misses += "\n  said \"" + phrase + "\" (" + speaker.voice + " " + std::to_string(speaker.rate) +
                        " wpm, pitch " + std::to_string(speaker.pitch) + "), heard \"" + result.phrase +
                        "\", confidence " + std::to_string(result.confidence);
    }
  score.decoded = double(decoded) / all;
  score.accepted = double(accepted) / all;
  return score;
}

// How many of the texts, which are no phrase of the decoder's list, it would act on; what it
// took them for is added to `taken`, when given.
int acceptedOf(PhraseDecoder& decoder, const std::vector<std::string>& texts, const Speaker& speaker,
               std::string* taken = nullptr) {
  int accepted = 0;
  for (const auto& text : texts) {
    auto result = decoder.recognize(testing_support::padded(speak(text, speaker)), false);
    if (!result.accepted) continue;
    ++accepted;
    if (taken)
      *taken += " " + text + " (" + speaker.voice + " " + std::to_string(speaker.rate) + " wpm) as " + result.phrase +
                " at " + std::to_string(result.confidence) + ";";
  }
  return accepted;
}

class Recordings : public ::testing::Test {};

TEST_F(Recordings, HumanCardsAreRecognized) {
  const std::vector<std::string> phrases = {"ten of clubs", "four queen of clubs", "seven of clubs",
                                            "five five", "eight of spades four of clubs seven of hearts",
                                            "ace of hearts", "king of spades", "two of diamonds"};
  auto decoder = decoderFor(kEnglish, phrases);
  const char* expected[] = {"ten of clubs", "four queen of clubs", "seven of clubs", "five five",
                            "eight of spades four of clubs seven of hearts"};
  for (int i = 0; i < 5; ++i) {
    auto result = decoder->recognize(recording(kTestData / "cards" / ("00" + std::to_string(i + 1) + ".wav")), true);
    EXPECT_EQ(result.phrase, expected[i]);
    EXPECT_TRUE(result.accepted) << result.confidence;
  }
}

TEST_F(Recordings, HumanSpeechThatIsNoPhraseScoresBelowEveryCommand) {
  auto decoder = decoderFor(kEnglish, {"ten of clubs", "four queen of clubs", "seven of clubs", "five five",
                                       "eight of spades four of clubs seven of hearts", "go forward ten meters"});
  double lowestCommand = 1;
  for (int i = 1; i <= 5; ++i)
    lowestCommand = std::min(lowestCommand, decoder->recognize(recording(kTestData / "cards" / ("00" + std::to_string(i) + ".wav")), false).confidence);
  int rejected = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kTestData / "librivox")) {
    if (entry.path().extension() != ".wav") continue;
    auto result = decoder->recognize(recording(entry.path()), false);
    EXPECT_LT(result.confidence, lowestCommand) << entry.path() << " taken for " << result.phrase;
    rejected += !result.accepted;
  }
  EXPECT_GE(rejected, 3);
}

TEST_F(Recordings, TheRunnerUpIsTheBestOtherPhrase) {
  auto decoder = decoderFor(kEnglish, {"ten of clubs", "two of diamonds", "ten of hearts", "five five"});
  auto result = decoder->recognize(recording(kTestData / "cards" / "001.wav"), true);
  EXPECT_EQ(result.phrase, "ten of clubs");
  EXPECT_EQ(result.runnerUp, "ten of hearts");
  decoder->setPhrases({"ten of clubs"});
  EXPECT_EQ(decoder->recognize(recording(kTestData / "cards" / "001.wav"), true).runnerUp, "") << "no other phrase";
}

TEST_F(Recordings, ResultIsTheListedElementByteForByte) {
  auto decoder = decoderFor(kEnglish, {"  Ten of CLUBS! ", "ten of clubs", "five five"});
  auto result = decoder->recognize(recording(kTestData / "cards" / "001.wav"), false);
  EXPECT_EQ(result.phrase, "  Ten of CLUBS! ");
}

// Floors a little below what bench/speech measures on the full sets (decoded right 97 %,
// accepted 88 % English, 94 % Chinese), on a sample of them so that the tests stay quick.
TEST(SpokenCommands, EnglishInSeveralVoices) {
  const auto& phrases = testing_support::englishCommands();
  auto decoder = decoderFor(kEnglish, phrases);
  std::vector<std::string> sample;
  for (std::size_t i = 0; i < phrases.size(); i += 3) sample.push_back(phrases[i]);
  auto score = scoreOf(*decoder, sample, {testing_support::kEnglish, {"en+m3", 130, 30}});
  EXPECT_GE(score.decoded, 0.9) << score.misses;
  EXPECT_GE(score.accepted, 0.85) << score.misses;
}

TEST(SpokenCommands, ChineseLibraryPhrasesInSeveralVoices) {
  auto phrases = testing_support::libraryPhrases();
  ASSERT_EQ(phrases.size(), 99u);
  auto decoder = decoderFor(kChinese, phrases);
  EXPECT_TRUE(decoder->unpronounceable().empty());
  std::vector<std::string> sample;
  for (std::size_t i = 0; i < phrases.size(); i += 5) sample.push_back(phrases[i]);
  auto score = scoreOf(*decoder, sample, {testing_support::kMandarin, {"cmn-latn-pinyin", 200, 30}});
  EXPECT_GE(score.decoded, 0.9) << score.misses;
  EXPECT_GE(score.accepted, 0.85) << score.misses;
  auto noisy = scoreOf(*decoder, sample, {testing_support::kMandarin}, 20);
  EXPECT_GE(noisy.decoded, 0.85) << "with noise" << noisy.misses;
}

// A Chinese phrase as the decoder hears it once its normalization has settled on the speaker:
// afresh, after a sentence of theirs, as in a session.
Recognition heardOnceSettled(PhraseDecoder& decoder, const std::string& phrase, const Speaker& speaker) {
  decoder.decoder().restartNormalization();
  decoder.recognize(testing_support::padded(speak(testing_support::chineseChatter()[0], speaker)), false);
  return decoder.recognize(testing_support::padded(speak(phrase, speaker)), false);
}

// Shipped commands once heard as others in these voices once the normalization had settled on
// them (bench/speech/confusion_bench.cpp): the map and find commands as "打开根目录" and "重做",
// Shift+Tab's "上一项" as "下一项" (Tab). They are worded apart now.
TEST(SpokenCommands, ShippedCommandsOnceHeardAsOthersAreHeardAsSaid) {
  auto phrases = testing_support::libraryPhrases();
  auto decoder = decoderFor(kChinese, phrases);
  const Speaker slowHigh{"cmn-latn-pinyin", 130, 70}, slowKlatt{"cmn-latn-pinyin+klatt", 140, 50};
  for (const auto& [ordinal, speaker] : {std::pair{55, slowHigh}, {66, slowHigh}, {92, slowKlatt}}) {
    const std::string& phrase = phrases[static_cast<std::size_t>(ordinal - 1)];
    EXPECT_EQ(heardOnceSettled(*decoder, phrase, speaker).phrase, phrase) << speaker.voice << " " << speaker.rate << " wpm";
  }
}

// "全选", Ctrl+A's phrase until it was renamed, is still listened for and runs nothing. Said in
// a high voice it was taken for Tab's "下一项" (here at 0.89 and 0.50; at 0.94 to 1.00 in five of
// six renderings at 140-200 wpm), so Tab is said "移到下一项" now.
TEST(SpokenCommands, TheRetiredSelectAllIsNotTakenForAnotherCommand) {
  auto phrases = testing_support::libraryPhrases();
  phrases.push_back("全选");
  auto decoder = decoderFor(kChinese, phrases);
  for (const int rate : {140, 175}) {
    auto heard = heardOnceSettled(*decoder, "全选", {"cmn-latn-pinyin+f3", rate, 60});
    EXPECT_TRUE(heard.phrase == "全选" || !heard.accepted)
        << rate << " wpm: " << heard.phrase << " at " << heard.confidence;
  }
}

// The e of che and she is no English vowel: heard as one of them alone, 撤销操作 and 回车确认 fitted
// so badly that they were rejected though decoded right.
TEST(SpokenCommands, TheMandarinVowelEIsHeard) {
  auto decoder = decoderFor(kChinese, testing_support::libraryPhrases());
  for (const auto& speaker : {Speaker{"cmn-latn-pinyin", 160, 50}, Speaker{"cmn-latn-pinyin", 200, 30}})
    for (const char* phrase : {"撤销操作", "回车确认"}) {
      auto heard = decoder->recognize(testing_support::padded(speak(phrase, speaker)), false);
      EXPECT_EQ(heard.phrase, phrase) << speaker.rate << " wpm";
      EXPECT_TRUE(heard.accepted) << phrase << " " << speaker.rate << " wpm: " << heard.confidence;
    }
}

// espeak's "en" voices speak British English: "start" without its "r" is no "stop".
TEST(SpokenCommands, EnglishSaidWithoutTheAmericanR) {
  auto decoder = decoderFor(kEnglish, {"start dictation", "stop dictation", "go forward", "go back"});
  for (const auto& speaker : {Speaker{"en+f3", 160, 60}, Speaker{"en+m3", 160, 50}})
    for (const char* phrase : {"start dictation", "stop dictation", "go forward"})
      EXPECT_EQ(decoder->recognize(testing_support::padded(speak(phrase, speaker)), false).phrase, phrase)
          << speaker.voice;
}

// A high fast voice is far from the model's speakers: these were heard right and rejected
// (confidence 0.01 to 0.16) until a rejected utterance was heard again at a warp for high voices.
TEST(SpokenCommands, AHighFastVoiceIsAccepted) {
  auto decoder = decoderFor(kEnglish, testing_support::englishCommands());
  for (const char* phrase : {"volume down", "weather forecast", "refresh the page"}) {
    auto result = decoder->recognize(testing_support::padded(speak(phrase, {"en+f3", 200, 70})), false);
    EXPECT_EQ(result.phrase, phrase);
    EXPECT_TRUE(result.accepted) << phrase << ": " << result.confidence;
  }
}

// The engine keeps the last warp of a front end in a global: a decoder without a warp between
// two made at the same warp left the second one unwarped, hearing as the plain one did.
TEST(SpokenCommands, AWarpHoldsWhateverWasMadeBefore) {
  const auto audio = testing_support::padded(speak("volume down", {"en+f3", 200, 70}));
  auto firstFits = [&](double warp) {
    DecoderSettings settings;
    settings.warp = warp;
    std::string error;
    auto decoder = SphinxDecoder::create(settings, &error);
    EXPECT_TRUE(decoder) << error;
    if (!decoder) return std::vector<double>{};
    decoder->setGrammar({{"volume", "down"}, {"volume", "up"}}, {"volume", "down", "up"});
    std::vector<double> fits;
    for (const auto& word : decoder->decodeWhole(audio, false).wordFits) fits.push_back(word.fit);
    return fits;
  };
  const auto warped = firstFits(1.3), plain = firstFits(1.0);
  EXPECT_NE(warped, plain);
  EXPECT_EQ(firstFits(1.3), warped);
}

// The engine scores senones relative to the best one it scored; scoring only those the search
// holds made a word's fit depend on what else the grammar held, and hid how badly speech that
// is no phrase fits the nearest one.
TEST(SpokenCommands, AWordFitsAsWellWhateverElseTheGrammarHolds) {
  const auto audio = testing_support::padded(speak("volume down", testing_support::kEnglish));
  auto fitsAmong = [&](bool everySenone, const std::vector<std::string>& phrases) {
    DecoderSettings settings;
    settings.scoreEverySenone = everySenone;
    std::string error;
    auto decoder = SphinxDecoder::create(settings, &error);
    EXPECT_TRUE(decoder) << error;
    std::vector<double> fits;
    if (!decoder) return fits;
    const PhraseGrammar grammar(phrases, PhraseReader([&](const std::string& w) { return decoder->knowsWord(w); }, nullptr));
    decoder->setGrammar(grammar.alternatives(), grammar.words());
    const auto heard = decoder->decodeWhole(audio, false);
    EXPECT_EQ(heard.words, "volume down");
    for (const auto& word : heard.wordFits) fits.push_back(word.fit);
    return fits;
  };
  const std::vector<std::string> twoPhrases = {"volume down", "volume up"};
  const auto alone = fitsAmong(true, twoPhrases), among = fitsAmong(true, testing_support::englishCommands());
  const auto searchedAlone = fitsAmong(false, twoPhrases), searchedAmong = fitsAmong(false, testing_support::englishCommands());
  for (const auto* fits : {&alone, &among, &searchedAlone, &searchedAmong}) ASSERT_EQ(fits->size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) EXPECT_NEAR(alone[i], among[i], 0.5) << "word " << i;
  EXPECT_GT(std::abs(searchedAlone[0] - searchedAmong[0]) + std::abs(searchedAlone[1] - searchedAmong[1]), 2.0);
}

// Heard again through a front end of its own, an utterance heard live fits as it did live: each
// decoder normalizes the cepstra it is given where they lie, so each must be given its own.
TEST(LiveDecoding, AnUtteranceHeardAgainFitsAsItDidLive) {
  DecoderSettings settings;
  std::string error;
  auto decoder = SphinxDecoder::create(settings, &error);
  ASSERT_TRUE(decoder) << error;
  decoder->setGrammar({{"volume", "down"}, {"volume", "up"}}, {"volume", "down", "up"});
  auto audio = testing_support::padded(speak("volume down", testing_support::kEnglish));
  audio.resize(audio.size() + 16000, 0);
  std::optional<DecodedUtterance> live;
  for (int time = 0; time < 2; ++time) // the first is heard whole, before the live mean has adapted
    for (std::size_t at = 0; at < audio.size(); at += 320)
      if (auto heard = decoder->feed(audio.data() + at, std::min<std::size_t>(320, audio.size() - at))) live = heard;
  ASSERT_TRUE(live);
  ASSERT_EQ(live->words, "volume down");
  const auto again = decoder->decodeWarped(live->audio, 1.0);
  ASSERT_EQ(again.words, live->words);
  for (std::size_t i = 0; i < again.wordFits.size(); ++i)
    EXPECT_NEAR(again.wordFits[i].fit, live->wordFits[i].fit, 5.0) << again.wordFits[i].word;
}

TEST(SpokenCommands, MixedChineseAndEnglishPhrases) {
  auto decoder = decoderFor(kChinese, {"打开 browser", "关闭 window", "打开文件", "close window"});
  auto audio = testing_support::padded(speak("打开", testing_support::kMandarin));
  auto browser = speak("browser", testing_support::kEnglish);
  audio.insert(audio.end(), browser.begin(), browser.end());
  EXPECT_EQ(decoder->recognize(testing_support::padded(audio, 0, 0.3), false).phrase, "打开 browser");
}

// A landline passes 300-3400 Hz at 8 kHz: the hiss of "s" and "x" and the lowest harmonics of
// the voice are gone.
TEST(SpokenCommands, HeardOverATelephoneLine) {
  struct Set {
    int language;
    std::vector<std::string> phrases;
    std::vector<std::string> said;
    Speaker speaker;
  };
  const Set sets[] = {
      {kChinese, testing_support::libraryPhrases(),
       {"保存文件", "关闭窗口", "打开计算器", "减小音量", "显示命令列表"}, testing_support::kMandarin},
      {kEnglish, testing_support::englishCommands(),
       {"open the browser", "volume up", "take a screenshot", "close the window", "stop dictation"},
       testing_support::kEnglish},
  };
  for (const auto& set : sets) {
    auto decoder = decoderFor(set.language, set.phrases);
    for (const auto& phrase : set.said) {
      auto result = decoder->recognize(testing_support::telephone(testing_support::padded(speak(phrase, set.speaker))), false);
      EXPECT_EQ(result.phrase, phrase);
      EXPECT_TRUE(result.accepted) << phrase << ": " << result.confidence;
    }
  }
}

// A headset's hum and hiss run through the whole recording, and on through the pause the
// recognizer adds around it: hiss that started abruptly there was heard as a consonant
// outside the phrase, and the phrase was rejected.
TEST(SpokenCommands, HeardThroughAHissingHeadset) {
  auto decoder = decoderFor(kChinese, testing_support::libraryPhrases());
  for (const std::string phrase : {"删除", "静音", "保留命令", "停止录音"}) {
    auto audio = testing_support::cheapHeadset(testing_support::padded(speak(phrase, testing_support::kMandarin)));
    auto result = decoder->recognize(audio, false);
    EXPECT_EQ(result.phrase, phrase);
    EXPECT_TRUE(result.accepted) << phrase << ": " << result.confidence;
  }
}

// A line that passes nothing above 4 kHz takes the hiss of "s", "sh" and "z" and the bursts of
// "k" and "t": words made of them fit far worse through it than other words do, and such
// commands were rejected though heard right (0.02 for "paste"). A phrase still rejected is
// heard again with its cepstra widened: "lock the screen", "refresh the page" were rejected at
// 0.23 and 0.07 before, "press escape" heard as "print". Remarks forced onto a command still are.
TEST(Rejection, CommandsThatLostTheirHissOverATelephoneLineAreAccepted) {
  auto decoder = decoderFor(kEnglish, testing_support::englishCommands());
  auto overTheLine = [&](const std::string& said) {
    return decoder->recognize(testing_support::telephone(testing_support::padded(speak(said, testing_support::kEnglish))), false);
  };
  for (const std::string phrase :
       {"show the desktop", "next page", "paste", "lock the screen", "refresh the page", "press escape"}) {
    auto result = overTheLine(phrase);
    EXPECT_EQ(result.phrase, phrase);
    EXPECT_TRUE(result.accepted) << phrase << ": " << result.confidence;
  }
  for (const char* remark : {"close the door", "how are you"})
    EXPECT_FALSE(overTheLine(remark).accepted) << remark;
}

// A microphone turned up until every loud vowel clips flattens the spectrum, and through
// low-bitrate Opus a Chinese phrase loses its hiss: such commands were rejected, or heard as
// another ("回到上一项" as "下一项"). A phrase still rejected is heard again with its cepstra mapped
// towards a good microphone's, and taken only when that look is sure. Remarks forced onto a
// command still are not.
TEST(Rejection, ChineseCommandsFromAClippingMicrophoneOrThroughOpusAreAccepted) {
  using testing_support::Samples;
  auto decoder = decoderFor(kChinese, testing_support::libraryPhrases());
  const struct {
    Samples (*channel)(const Samples&);
    Speaker speaker;
    std::vector<std::string> commands;
  } channels[] = {
      {[](const Samples& s) { return testing_support::clipped(s); }, testing_support::kMandarin,
       {"回到上一项", "保留命令", "打印文档"}},
      {testing_support::lowBitrateOpus, {"cmn-latn-pinyin", 200, 30}, {"复制", "剪切"}},
  };
  for (const auto& [channel, speaker, commands] : channels) {
    auto heard = [&](const std::string& said, const Speaker& by) {
      return decoder->recognize(channel(testing_support::padded(speak(said, by))), false);
    };
    for (const auto& phrase : commands) {
      auto result = heard(phrase, speaker);
      EXPECT_EQ(result.phrase, phrase);
      EXPECT_TRUE(result.accepted) << phrase << ": " << result.confidence;
    }
    for (const char* remark : {"今天天气真好", "我们去吃饭吧", "你好"})
      EXPECT_FALSE(heard(remark, testing_support::kMandarin).accepted) << remark;
  }
}

// Sentences that are no command are forced onto the nearest command by the grammar, but
// leave most of their words outside it and are rejected.
TEST(Rejection, ChatterIsNotActedOn) {
  auto english = decoderFor(kEnglish, testing_support::englishCommands());
  EXPECT_LE(acceptedOf(*english, testing_support::englishChatter(), testing_support::kEnglish), 1);
  auto chinese = decoderFor(kChinese, testing_support::libraryPhrases());
  EXPECT_LE(acceptedOf(*chinese, testing_support::chineseChatter(), testing_support::kMandarin), 1);
}

// Remarks that begin like a command ("close the ...", "open the ...") were forced onto it and
// taken at 0.98 and 0.99.
TEST(Rejection, EnglishRemarksThatBeginLikeACommandAreNotActedOn) {
  auto decoder = decoderFor(kEnglish, testing_support::englishCommands());
  for (const auto& speaker : {testing_support::kEnglish, Speaker{"en+f3", 200, 70}, Speaker{"en+m3", 130, 30}}) {
    std::string taken;
    EXPECT_EQ(acceptedOf(*decoder, {"open the door please", "close the door", "close your eyes", "open the fridge"},
                         speaker, &taken),
              0)
        << taken;
  }
}

// Everyday short remarks are forced onto the nearest command of the shipped library; at most
// one in forty may be acted on (six of the 120 were, with syllables allowed to fit 16 below
// their usual fit rather than 12).
TEST(Rejection, ShortChineseRemarksAreSeldomActedOn) {
  std::string taken;
  int accepted = 0;
  for (const auto& speaker : {testing_support::kMandarin, Speaker{"cmn-latn-pinyin", 200, 30}, Speaker{"cmn-latn-pinyin", 130, 70}}) {
    auto decoder = decoderFor(kChinese, testing_support::libraryPhrases());
    accepted += acceptedOf(*decoder, testing_support::chineseShortTalk(), speaker, &taken);
  }
  EXPECT_LE(accepted, 3) << taken;
}

// Syllables such as "ru" and "hao" fit the English model far worse than "da" or "kai" even
// when said right; phrases full of them must not be taken for speech that is no phrase.
TEST(Rejection, PhrasesOfPoorlyFittingSyllablesAreAccepted) {
  auto decoder = decoderFor(kChinese, testing_support::libraryPhrases());
  for (const auto& speaker : {testing_support::kMandarin, testing_support::Speaker{"cmn-latn-pinyin", 200, 30}})
    for (const char* phrase : {"输入你好", "输入句号", "输入逗号", "打开淘宝"}) {
      auto result = decoder->recognize(testing_support::padded(speak(phrase, speaker)), false);
      EXPECT_EQ(result.phrase, phrase);
      EXPECT_TRUE(result.accepted) << phrase << " at " << speaker.rate << " wpm: " << result.confidence;
    }
}

TEST(Rejection, EnglishChatterScoresBelowCommands) {
  auto decoder = decoderFor(kEnglish, testing_support::englishCommands());
  auto meanConfidence = [&](const std::vector<std::string>& texts) {
    double sum = 0;
    for (std::size_t i = 0; i < 8; ++i)
      sum += decoder->recognize(testing_support::padded(speak(texts[i], testing_support::kEnglish)), false).confidence;
    return sum / 8;
  };
  EXPECT_LT(meanConfidence(testing_support::englishChatter()), meanConfidence(testing_support::englishCommands()));
}

TEST(Rejection, ThresholdIsSettable) {
  auto decoder = decoderFor(kEnglish, {"ten of clubs", "five five"});
  auto audio = recording(kTestData / "cards" / "001.wav");
  decoder->setRejectionThreshold(1.01);
  EXPECT_FALSE(decoder->recognize(audio, false).accepted);
  decoder->setRejectionThreshold(0.0);
  EXPECT_TRUE(decoder->recognize(audio, false).accepted);
}

TEST(BadInput, PhraseListsThatGiveNothingToHear) {
  auto decoder = decoderFor(kChinese, {});
  auto audio = recording(kTestData / "cards" / "001.wav");
  EXPECT_TRUE(decoder->recognize(audio, false).phrase.empty());
  decoder->setPhrases({"   ", "?!", "，。"});
  EXPECT_EQ(decoder->unpronounceable().size(), 3u);
  EXPECT_TRUE(decoder->recognize(audio, false).phrase.empty());
}

TEST(BadInput, TenThousandPhrasesStillWork) {
  std::vector<std::string> phrases;
  const char* words[] = {"red", "green", "blue", "open", "close", "window", "file", "music", "left", "right"};
  for (int i = 0; i < 10000; ++i)
    phrases.push_back(std::string(words[i % 10]) + " " + words[i / 10 % 10] + " " + words[i / 100 % 10] + " " + words[i / 1000]);
  phrases.push_back("ten of clubs");
  phrases.push_back("ten of clubs"); // duplicates are harmless
  auto decoder = decoderFor(kEnglish, phrases);
  EXPECT_TRUE(decoder->unpronounceable().empty());
  auto result = decoder->recognize(recording(kTestData / "cards" / "001.wav"), true);
  EXPECT_EQ(result.phrase, "ten of clubs");
  EXPECT_FALSE(result.runnerUp.empty()) << "the runner-up search does not take minutes either";
  EXPECT_NE(result.runnerUp, "ten of clubs");
}

TEST(BadInput, FilesThatAreNoAudio) {
  testing_support::TempFolder folder;
  std::ofstream(folder / "text.wav") << "this is not a sound file";
  std::string error;
  EXPECT_FALSE(readRecording(folder / "text.wav", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(readRecording(folder / "missing.wav", &error));
  std::ofstream(folder / "empty.wav");
  EXPECT_FALSE(readRecording(folder / "empty.wav"));
}

// A 16-bit PCM WAV header that claims this rate and channel count, around `bytes` of samples.
std::string waveClaiming(uint32_t rate, uint16_t channels, uint32_t bytes) {
  auto le = [](uint32_t value, int size) {
    std::string out;
    for (int k = 0; k < size; ++k) out += static_cast<char>(value >> (8 * k));
    return out;
  };
  return "RIFF" + le(36 + bytes, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(channels, 2) + le(rate, 4) +
         le(rate * 2 * channels, 4) + le(2 * channels, 2) + le(16, 2) + "data" + le(bytes, 4) + std::string(bytes, '\x10');
}

// A FLAC stream whose header claims 2^36 - 1 samples at 16 kHz, and holds none.
std::string flacClaimingDays() {
  std::string out = "fLaC";
  out += std::string("\x80\x00\x00\x22", 4);                 // the last metadata block: STREAMINFO
  out += std::string("\x10\x00\x10\x00", 4) + std::string(6, '\0'); // block and frame sizes
  const uint64_t packed = (uint64_t{16000} << 44) | (uint64_t{15} << 36) | ((uint64_t{1} << 36) - 1);
  for (int k = 7; k >= 0; --k) out += static_cast<char>(packed >> (8 * k));
  return out + std::string(16, '\0'); // MD5
}

TEST(BadInput, LyingHeadersAreRefusedWithoutTakingTheirWord) {
  testing_support::TempFolder folder;
  struct Case {
    const char* name;
    std::string bytes;
    const char* says;
  } cases[] = {
      {"1 Hz", waveClaiming(1, 1, 65536), "sample rate of 1 Hz"},
      {"10 MHz", waveClaiming(10'000'000, 1, 65536), "sample rate"},
      {"2^36 samples", flacClaimingDays(), "longer than"},
  };
  for (const auto& c : cases) {
    std::ofstream(folder / "lying", std::ios::binary) << c.bytes;
    std::string error;
    EXPECT_FALSE(readRecording(folder / "lying", &error)) << c.name;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
  }
  std::ofstream(folder / "honest.wav", std::ios::binary) << waveClaiming(8000, 2, 64000);
  auto honest = readRecording(folder / "honest.wav");
  ASSERT_TRUE(honest);
  EXPECT_NEAR(double(honest->size()), 32000.0, 20.0) << "one second at 8 kHz stereo, as 16 kHz mono";
}

TEST(BadInput, RecordingsOfAnyRateAndChannelCount) {
  // 44.1 kHz stereo in, 16 kHz mono out, the same length.
  std::vector<float> stereo;
  for (int i = 0; i < 44100; ++i) {
    float v = 0.5f * std::sin(2 * 3.14159f * 440 * i / 44100.0f);
    stereo.push_back(v);
    stereo.push_back(v);
  }
  auto mono = toRecognizerFormat(stereo, 2, 44100);
  EXPECT_NEAR(double(mono.size()), 16000.0, 20.0);
  EXPECT_NEAR(*std::max_element(mono.begin(), mono.end()), 16383, 300);
  testing_support::TempFolder folder;
  ASSERT_TRUE(writeRecording(folder / "a.wav", mono));
  EXPECT_EQ(readRecording(folder / "a.wav")->size(), mono.size());
}

TEST(BadInput, MissingModelOrPinyinData) {
  std::string error;
  RecognizerSettings noModel;
  noModel.decoder.modelFolder = "/nonexistent/model";
  EXPECT_FALSE(PhraseDecoder::create(noModel, kEnglish, &error));
  EXPECT_NE(error.find("acoustic model"), std::string::npos);
  RecognizerSettings noPinyin;
  noPinyin.pinyinDictionary = "/nonexistent/pinyin.dict.yaml";
  EXPECT_FALSE(PhraseDecoder::create(noPinyin, kChinese, &error));
  EXPECT_NE(error.find("pinyin"), std::string::npos);
  EXPECT_TRUE(PhraseDecoder::create(noPinyin, kEnglish, &error));

  SphinxRecognizer recognizer([](std::function<void()> task) { task(); }, [] { return createSampleSource({}, false); },
                              noPinyin);
  EXPECT_FALSE(recognizer.start(kChinese));
  EXPECT_TRUE(recognizer.start(kEnglish));
  EXPECT_TRUE(recognizer.stop());
}

// The user-interface thread of a test: tasks the recognizer posts wait here until run.
class UiQueue {
public:
  PostToUi poster() {
    return [this](std::function<void()> task) {
      std::lock_guard lock(mutex_);
      tasks_.push_back(std::move(task));
      posted_.notify_all();
    };
  }
  // Runs posted tasks until `done` holds or the time is up.
  bool runUntil(const std::function<bool()>& done, double seconds = 20) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      std::unique_lock lock(mutex_);
      if (!posted_.wait_until(lock, end, [&] { return !tasks_.empty(); })) return done();
      auto task = std::move(tasks_.front());
      tasks_.pop_front();
      lock.unlock();
      task();
    }
    return true;
  }
  std::size_t waiting() {
    std::lock_guard lock(mutex_);
    return tasks_.size();
  }
  void runAll() {
    runUntil([&] { return waiting() == 0; }, 0.1);
  }

private:
  std::mutex mutex_;
  std::condition_variable posted_;
  std::deque<std::function<void()>> tasks_;
};

AudioSourceFactory saying(std::vector<std::vector<int16_t>> utterances) {
  return [utterances] {
    std::vector<int16_t> audio;
    for (const auto& u : utterances) {
      auto p = testing_support::padded(u, 0.5, 0.8);
      audio.insert(audio.end(), p.begin(), p.end());
    }
    return createSampleSource(audio, false);
  };
}

TEST(Recognizer, ResultsArriveOnThePostedThreadOncePerPhrase) {
  UiQueue ui;
  auto card = recording(kTestData / "cards" / "001.wav");
  auto five = recording(kTestData / "cards" / "004.wav");
  SphinxRecognizer recognizer(ui.poster(), saying({card, five}));
  std::vector<std::string> heard;
  auto uiThread = std::this_thread::get_id();
  recognizer.setResultHandler([&](const std::string& phrase) {
    EXPECT_EQ(std::this_thread::get_id(), uiThread);
    heard.push_back(phrase);
  });
  recognizer.setPhraseList({"ten of clubs", "five five", "seven of hearts"});
  ASSERT_TRUE(recognizer.start(kEnglish));
  EXPECT_TRUE(recognizer.isListening());
  ui.runUntil([&] { return heard.size() >= 2; });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ui.runAll();
  EXPECT_EQ(heard, (std::vector<std::string>{"ten of clubs", "five five"}));
  EXPECT_TRUE(recognizer.stop());
  EXPECT_FALSE(recognizer.isListening());
}

// The runner-up takes a second search of the utterance: it follows its decision, which did not
// wait for it, and the next utterance is heard as well as if it had not been searched for.
TEST(Recognizer, EachDecisionIsFollowedByItsRunnerUp) {
  UiQueue ui;
  auto card = recording(kTestData / "cards" / "001.wav");
  auto five = recording(kTestData / "cards" / "004.wav");
  SphinxRecognizer recognizer(ui.poster(), saying({card, five}));
  const std::vector<std::string> phrases = {"ten of clubs", "five five", "seven of hearts"};
  std::vector<std::string> decisions, runnerUps;
  recognizer.setDecisionHandler([&](const Recognition& r) {
    EXPECT_EQ(runnerUps.size(), decisions.size()) << "a runner-up before the next decision";
    EXPECT_EQ(r.runnerUp, "") << "not waited for";
    EXPECT_TRUE(r.accepted) << r.phrase << ": " << r.confidence;
    decisions.push_back(r.phrase);
  });
  recognizer.setRunnerUpHandler([&](const std::string& runnerUp) { runnerUps.push_back(runnerUp); });
  recognizer.setPhraseList(phrases);
  ASSERT_TRUE(recognizer.start(kEnglish));
  ui.runUntil([&] { return runnerUps.size() >= 2; });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ui.runAll();
  EXPECT_EQ(decisions, (std::vector<std::string>{"ten of clubs", "five five"}));
  ASSERT_EQ(runnerUps.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_NE(runnerUps[i], decisions[i]);
    EXPECT_NE(std::find(phrases.begin(), phrases.end(), runnerUps[i]), phrases.end()) << runnerUps[i];
  }
}

TEST(Recognizer, SilenceAfterAStartIsNoUtterance) {
  UiQueue ui;
  auto silence = std::vector<int16_t>(2 * 16000, 0); // a quiet line, as a monitor source gives
  auto card = testing_support::padded(recording(kTestData / "cards" / "003.wav"), 0.5, 0.8);
  silence.insert(silence.end(), card.begin(), card.end());
  SphinxRecognizer recognizer(ui.poster(), [silence] { return createSampleSource(silence, false); });
  std::vector<std::string> decisions;
  recognizer.setDecisionHandler([&](const Recognition& r) { decisions.push_back(r.phrase); });
  recognizer.setPhraseList({"ten of clubs", "five five", "seven of clubs"});
  ASSERT_TRUE(recognizer.start(kEnglish));
  ui.runUntil([&] { return !decisions.empty() && !decisions.back().empty(); });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ui.runAll();
  EXPECT_EQ(decisions, std::vector<std::string>{"seven of clubs"});
}

TEST(Recognizer, NothingReachesAHandlerAfterStopOrDestruction) {
  UiQueue ui;
  auto card = recording(kTestData / "cards" / "001.wav");
  int reports = 0;
  {
    SphinxRecognizer recognizer(ui.poster(), saying({card}));
    recognizer.setResultHandler([&](const std::string&) { ++reports; });
    recognizer.setLoadedHandler([&](const std::vector<std::string>&) { ++reports; });
    recognizer.setPhraseList({"ten of clubs"});
    auto readyAndHeard = [&] {
      auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (ui.waiting() < 2 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      return ui.waiting();
    };
    ASSERT_TRUE(recognizer.start(kEnglish));
    ASSERT_EQ(readyAndHeard(), 2u); // posted, not yet run
    recognizer.stop();
    ui.runAll();
    EXPECT_EQ(reports, 0);
    ASSERT_TRUE(recognizer.start(kEnglish));
    ASSERT_EQ(readyAndHeard(), 2u);
  } // destroyed with both still posted
  ui.runAll();
  EXPECT_EQ(reports, 0);
}

// The model is there but incomplete (its Gaussian means are missing), so start says yes; the
// decoder then fails to load it on its own thread, and the failure comes afterwards, the way
// results do.
TEST(Recognizer, AModelThatFailsToLoadAfterStartIsReportedUnlessStoppedMeanwhile) {
  UiQueue ui;
  testing_support::TempFolder folder;
  RecognizerSettings damaged;
  damaged.decoder.modelFolder = folder.path();
  const auto model = RecognizerSettings().decoder.modelFolder;
  std::filesystem::create_directories(folder / "en-us");
  for (const auto& file : std::filesystem::directory_iterator(model / "en-us"))
    if (file.path().filename() != "means")
      std::filesystem::create_symlink(file.path(), folder / "en-us" / file.path().filename());
  std::filesystem::create_symlink(model / "cmudict-en-us.dict", folder / "cmudict-en-us.dict");
  SphinxRecognizer recognizer(ui.poster(), saying({recording(kTestData / "cards" / "001.wav")}), damaged);
  std::vector<std::string> failures;
  auto uiThread = std::this_thread::get_id();
  recognizer.setLoadFailureHandler([&](const std::string& reason) {
    EXPECT_EQ(std::this_thread::get_id(), uiThread);
    failures.push_back(reason);
  });
  recognizer.setPhraseList({"ten of clubs"});

  ASSERT_TRUE(recognizer.start(kEnglish));
  ui.runUntil([&] { return !failures.empty(); });
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("does not load"), std::string::npos) << failures[0];
  EXPECT_FALSE(recognizer.isListening());

  ASSERT_TRUE(recognizer.start(kEnglish));
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (ui.waiting() == 0 && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(ui.waiting(), 1u); // posted, not yet run
  recognizer.stop();
  ui.runAll();
  EXPECT_EQ(failures.size(), 1u);
}

// Once per start, also one that keeps the decoder of the last, and only for a start still on.
TEST(Recognizer, EachStartReportsThePhrasesItCannotSayOnceTheEngineIsReady) {
  UiQueue ui;
  SphinxRecognizer recognizer(ui.poster(), saying({recording(kTestData / "cards" / "001.wav")}));
  std::vector<std::vector<std::string>> reports;
  recognizer.setLoadedHandler([&](const std::vector<std::string>& unsayable) { reports.push_back(unsayable); });
  recognizer.setPhraseList({"ten of clubs", "打开记事本"});
  for (int start = 1; start <= 2; ++start) {
    ASSERT_TRUE(recognizer.start(kEnglish));
    ui.runUntil([&] { return int(reports.size()) == start; });
    ASSERT_EQ(int(reports.size()), start);
    EXPECT_EQ(reports.back(), std::vector<std::string>{"打开记事本"});
    recognizer.stop();
  }
  ASSERT_TRUE(recognizer.start(kChinese));
  recognizer.stop();
  recognizer.unpronounceable(); // waits for the Chinese engine to load
  ui.runAll();
  EXPECT_EQ(reports.size(), 2u);
}

TEST(Recognizer, ChangingThePhraseListWhileListening) {
  UiQueue ui;
  auto card = recording(kTestData / "cards" / "001.wav");
  SphinxRecognizer recognizer(ui.poster(), saying({card}));
  std::vector<std::string> heard;
  recognizer.setResultHandler([&](const std::string& p) { heard.push_back(p); });
  ASSERT_TRUE(recognizer.start(kEnglish)); // no phrases yet: hears nothing
  recognizer.setPhraseList({"ten of clubs", "five five"});
  recognizer.stop();
  ASSERT_TRUE(recognizer.start(kChinese)); // a language switch keeps the phrases
  ui.runUntil([&] { return !heard.empty(); });
  EXPECT_EQ(heard, std::vector<std::string>{"ten of clubs"});
}

// The list changes while the speaker talks (the user closed the command editor): wherever the
// change falls, the phrase is heard exactly once.
TEST(Recognizer, APhraseSpokenAcrossAChangeOfTheListIsHeardOnce) {
  auto card = testing_support::padded(recording(kTestData / "cards" / "001.wav"), 0.5, 0.8);
  const std::vector<std::string> before = {"ten of clubs", "five five"};
  const std::vector<std::string> after = {"ten of clubs", "five five", "seven of hearts"};
  constexpr std::size_t kPiece = 320;
  for (double at = 0.25; at * 16000 < card.size(); at += 0.25) {
    SCOPED_TRACE(at);
    auto decoder = decoderFor(kEnglish, before);
    ASSERT_TRUE(decoder);
    std::vector<std::string> heard;
    const auto change = static_cast<std::size_t>(at * 16000) / kPiece * kPiece;
    for (std::size_t from = 0; from < card.size(); from += kPiece) {
      if (from == change) decoder->setPhrases(after);
      if (auto r = decoder->feed(card.data() + from, std::min(kPiece, card.size() - from)); r && r->accepted)
        heard.push_back(r->phrase);
    }
    if (auto r = decoder->finish(); r && r->accepted) heard.push_back(r->phrase);
    EXPECT_EQ(heard, std::vector<std::string>{"ten of clubs"});
  }
}

// Where speech ends in a rendering: its last sample above a quiet line's level.
std::size_t speechEnd(const std::vector<int16_t>& audio) {
  std::size_t end = audio.size();
  while (end > 0 && std::abs(audio[end - 1]) < 300) --end;
  return end;
}

// Live decoding: a phrase that no phrase continues is over soon after the speaker falls silent;
// one that a longer phrase continues waits out a short pause for the rest.
TEST(LiveDecoding, AFinishedPhraseEndsSoonAndABeginningWaitsOutAPause) {
  auto decoder = decoderFor(kEnglish, {"five", "five five", "ten of clubs"});
  ASSERT_TRUE(decoder);
  constexpr std::size_t kPiece = 320;
  // Each phrase heard, with the samples of quiet fed after the end of speech until it came.
  auto hear = [&](std::vector<int16_t> audio) {
    const auto end = static_cast<long>(speechEnd(audio));
    audio.resize(audio.size() + 16000, 0);
    std::vector<std::pair<std::string, long>> heard;
    for (std::size_t at = 0; at < audio.size(); at += kPiece)
      if (auto r = decoder->feed(audio.data() + at, std::min(kPiece, audio.size() - at)))
        heard.emplace_back(r->phrase, static_cast<long>(at + kPiece) - end);
    return heard;
  };

  auto ten = hear(testing_support::padded(speak("ten of clubs", testing_support::kEnglish), 0.5, 0));
  ASSERT_EQ(ten.size(), 1u);
  EXPECT_EQ(ten[0].first, "ten of clubs");
  EXPECT_LT(ten[0].second, 16000 * 15 / 100); // inside the front end's own wait of 180 ms

  auto five = speak("five", testing_support::kEnglish);
  five.resize(speechEnd(five));
  auto pausedFiveFive = testing_support::padded(five, 0.5, 0.13);
  pausedFiveFive.insert(pausedFiveFive.end(), five.begin(), five.end());
  auto fiveFive = hear(pausedFiveFive);
  ASSERT_EQ(fiveFive.size(), 1u);
  EXPECT_EQ(fiveFive[0].first, "five five");
}

// A list set while listening is taken between utterances: a phrase added once the first one
// has been heard is heard in the next.
TEST(Recognizer, APhraseAddedWhileListeningIsHeardInTheNextUtterance) {
  UiQueue ui;
  std::vector<int16_t> audio;
  for (const char* card : {"001.wav", "003.wav"}) {
    auto spoken = testing_support::padded(recording(kTestData / "cards" / card), 0.5, 1.0);
    audio.insert(audio.end(), spoken.begin(), spoken.end());
  }
  SphinxRecognizer recognizer(ui.poster(), [audio] { return createSampleSource(audio, true); });
  std::vector<std::string> heard;
  recognizer.setResultHandler([&](const std::string& phrase) {
    heard.push_back(phrase);
    recognizer.setPhraseList({"ten of clubs", "five five", "seven of clubs"});
  });
  recognizer.setPhraseList({"ten of clubs", "five five"});
  ASSERT_TRUE(recognizer.start(kEnglish));
  ui.runUntil([&] { return heard.size() >= 2; });
  recognizer.stop();
  EXPECT_EQ(heard, (std::vector<std::string>{"ten of clubs", "seven of clubs"}));
}

// The decoder is kept from one start to the next, but not past a new speaker profile.
TEST(Recognizer, ANewSpeakerProfileCountsFromTheNextStart) {
  UiQueue ui;
  testing_support::TempFolder folder;
  RecognizerSettings settings;
  settings.profileFolder = folder.path();
  auto card = recording(kTestData / "cards" / "001.wav");
  SphinxRecognizer recognizer(ui.poster(), saying({card}), settings);
  std::vector<std::string> heard;
  recognizer.setResultHandler([&](const std::string& p) { heard.push_back(p); });
  recognizer.setPhraseList({"ten of clubs", "five five"});
  ASSERT_TRUE(recognizer.start(kEnglish));
  ui.runUntil([&] { return !heard.empty(); });
  recognizer.stop();

  // Training taught that this very recording is "five five", and "ten of clubs" as said another way.
  const auto other = recording(kTestData / "cards" / "003.wav");
  ASSERT_TRUE(saveSpeakerProfile(folder.path(), {1.0, {{"five five", CepstralAnalyzer().analyze(card)},
                                                       {"ten of clubs", CepstralAnalyzer().analyze(other)}}}));
  ASSERT_TRUE(recognizer.start(kEnglish));
  ui.runUntil([&] { return heard.size() >= 2; });
  recognizer.stop();
  EXPECT_EQ(heard, (std::vector<std::string>{"ten of clubs", "five five"}));
}

TEST(Recognizer, KeepsTheNormalizationItReachedForTheNextStart) {
  UiQueue ui;
  testing_support::TempFolder heard, quiet;
  for (const auto* folder : {&heard, &quiet}) {
    RecognizerSettings settings;
    settings.profileFolder = folder->path();
    std::vector<std::vector<int16_t>> said;
    if (folder == &heard) said = {speak("复制", testing_support::kMandarin), speak("粘贴", testing_support::kMandarin)};
    SphinxRecognizer recognizer(ui.poster(), saying(said), settings);
    int decisions = 0;
    recognizer.setDecisionHandler([&](const Recognition&) { ++decisions; });
    recognizer.setPhraseList({"复制", "粘贴"});
    ASSERT_TRUE(recognizer.start(kChinese));
    ui.runUntil([&] { return decisions >= static_cast<int>(said.size()); });
    recognizer.stop();
  }
  auto kept = loadNormalization(heard.path());
  ASSERT_EQ(kept.size(), 13u);
  EXPECT_GT(kept[0], 45.0); // the model's guess is 41; speech at a normal level gives more
  EXPECT_FALSE(std::filesystem::exists(quiet / "normalization")) << "nothing heard, nothing to keep";
}

// The model's starting guess of the cepstral mean is far from what a microphone gives: the
// first phrase after a start was misheard far more often than later ones (69 against 78 of
// the 99 library phrases in this voice), "全选" as "下一项". The mean reached is kept for the
// next start; a new user's first phrase is normalized mostly by its own.
TEST(SpokenCommands, TheFirstPhraseAfterAStartIsHeardAsWellAsLaterOnes) {
  auto phrases = testing_support::libraryPhrases();
  // Every third phrase in the fast high voice, every second in the usual one.
  for (const auto& [speaker, step] : {std::pair{Speaker{"cmn-latn-pinyin+f3", 200, 70}, 3}, {testing_support::kMandarin, 2}}) {
    std::vector<std::vector<int16_t>> said;
    for (std::size_t i = 0; i < phrases.size(); i += step) said.push_back(testing_support::padded(speak(phrases[i], speaker), 0.5, 0.8));
    auto rightAt = [&](PhraseDecoder& decoder, std::size_t n) {
      std::optional<Recognition> first;
      for (std::size_t at = 0; at < said[n].size(); at += 320)
        if (auto r = decoder.feed(said[n].data() + at, std::min<std::size_t>(320, said[n].size() - at)); r && !first) first = r;
      if (auto r = decoder.finish(); r && !first) first = r;
      return first && first->accepted && first->phrase == phrases[n * step];
    };
    // Each phrase heard as the first after a start, as `decoder` starts.
    auto firstPhrasesRight = [&](PhraseDecoder& decoder) {
      int right = 0;
      for (std::size_t n = 0; n < said.size(); ++n) {
        decoder.decoder().restartNormalization();
        right += rightAt(decoder, n);
      }
      return right;
    };
    testing_support::TempFolder folder;
    RecognizerSettings settings;
    settings.profileFolder = folder.path();
    std::string error;
    auto listening = PhraseDecoder::create(settings, kChinese, &error);
    ASSERT_TRUE(listening) << error;
    listening->setPhrases(phrases);
    int later = 0;
    for (std::size_t n = 0; n < said.size(); ++n) later += rightAt(*listening, n);
    ASSERT_TRUE(saveNormalization(folder.path(), listening->decoder().normalization()));
    EXPECT_GE(firstPhrasesRight(*listening), later - 1) << speaker.voice << ", nothing kept, of " << said.size();

    auto restarted = PhraseDecoder::create(settings, kChinese, &error);
    restarted->setPhrases(phrases);
    EXPECT_GE(firstPhrasesRight(*restarted), later - 1) << speaker.voice << ", the mean kept, of " << said.size();
  }
}

TEST(Recognizer, AKeptNormalizationThatIsDamagedIsLeftOut) {
  testing_support::TempFolder folder;
  for (const char* text : {"", "53.6 -0.3 x", "nan"}) {
    std::ofstream(folder / "normalization") << text;
    EXPECT_TRUE(loadNormalization(folder.path()).empty()) << text;
  }
  std::ofstream(folder / "normalization") << "1 2 3"; // of another model: the wrong length
  RecognizerSettings settings;
  settings.profileFolder = folder.path();
  std::string error;
  auto decoder = PhraseDecoder::create(settings, kEnglish, &error);
  ASSERT_TRUE(decoder) << error;
  decoder->setPhrases({"ten of clubs", "five five"});
  EXPECT_EQ(decoder->recognize(recording(kTestData / "cards" / "001.wav"), false).phrase, "ten of clubs");
}

TEST(Recognizer, NoAudioServerIsAnErrorNotACrash) {
  testing_support::TempFolder folder;
  setenv("PULSE_SERVER", ("unix:" + (folder / "nothing").string()).c_str(), 1);
  UiQueue ui;
  SphinxRecognizer recognizer(ui.poster(), [] { return createPulseCapture(); });
  recognizer.setPhraseList({"ten of clubs"});
  EXPECT_FALSE(recognizer.start(kEnglish)) << "a start that cannot hear fails as one without an engine";
  EXPECT_FALSE(recognizer.isListening());
  EXPECT_NE(recognizer.audioInputProblem().find("no audio input"), std::string::npos);
  EXPECT_TRUE(recognizer.stop());
  unsetenv("PULSE_SERVER");
}

TEST(Recognizer, CaptureListensAgainWhenTheAudioServerComesBack) {
  std::atomic<std::size_t> received = 0;
  auto server = std::make_unique<testing_support::PulseServer>();
  ASSERT_TRUE(server->running()) << server->error();
  auto capture = createPulseCapture(testing_support::PulseServer::kMonitor);
  ASSERT_TRUE(capture->start([&](const int16_t*, std::size_t count) { received += count; })) << capture->error();
  auto waitForMore = [&](std::size_t than) {
    for (int i = 0; i < 200 && received <= than; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return received > than;
  };
  ASSERT_TRUE(waitForMore(0));

  server.reset(); // the audio server goes away ...
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const std::size_t before = received;
  server = std::make_unique<testing_support::PulseServer>(); // ... and a new one comes up
  ASSERT_TRUE(server->running()) << server->error();
  EXPECT_TRUE(waitForMore(before + 16000)) << "a second of audio from the new server";
  capture->stop();
}

TEST(Recognizer, HearsAPhrasePlayedThroughPulseAudio) {
  testing_support::PulseServer server;
  ASSERT_TRUE(server.running()) << server.error();
  UiQueue ui;
  SphinxRecognizer recognizer(ui.poster(), [] { return createPulseCapture(testing_support::PulseServer::kMonitor); });
  std::vector<std::string> heard;
  recognizer.setResultHandler([&](const std::string& p) { heard.push_back(p); });
  recognizer.setPhraseList({"ten of clubs", "five five", "seven of clubs"});
  ASSERT_TRUE(recognizer.start(kEnglish));
  ASSERT_TRUE(recognizer.isListening()) << recognizer.lastError();
  std::thread player([&] {
    ASSERT_TRUE(testing_support::playIntoSink(testing_support::padded(recording(kTestData / "cards" / "003.wav"), 0.3, 0.6), 16000));
  });
  ui.runUntil([&] { return !heard.empty(); }, 30);
  player.join();
  recognizer.stop();
  EXPECT_EQ(heard, std::vector<std::string>{"seven of clubs"});
}

TEST(Training, AdaptsToAnUnusualSpeaker) {
  const auto& phrases = testing_support::englishCommands();
  std::vector<std::string> taught(phrases.begin(), phrases.begin() + 12);
  // The speaker: very high and fast. Takes differ a little in pace and pitch, as people do.
  const Speaker take1{"en+f4", 230, 95}, take2{"en+f4", 240, 99}, take3{"en+f4", 220, 90};
  std::vector<TrainingRecording> recordings;
  for (const auto& p : taught) recordings.push_back({p, testing_support::padded(speak(p, take1))});
  std::string error;
  auto profile = trainSpeaker(recordings, phrases, kEnglish, {}, &error);
  ASSERT_TRUE(profile) << error;
  EXPECT_EQ(profile->templates.size(), taught.size());

  testing_support::TempFolder folder;
  ASSERT_TRUE(saveSpeakerProfile(folder.path(), *profile));
  auto loaded = loadSpeakerProfile(folder.path());
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->warp, profile->warp);
  EXPECT_EQ(loaded->templates.size(), profile->templates.size());

  RecognizerSettings adapted;
  adapted.profileFolder = folder.path();
  std::string why;
  auto before = PhraseDecoder::create({}, kEnglish, &why);
  auto after = PhraseDecoder::create(adapted, kEnglish, &why);
  before->setPhrases(phrases);
  after->setPhrases(phrases);
  int rightBefore = 0, rightAfter = 0;
  for (const auto& take : {take2, take3})
    for (const auto& p : taught) {
      auto audio = testing_support::withNoise(testing_support::padded(speak(p, take)), 25);
      auto b = before->recognize(audio, false);
      auto a = after->recognize(audio, false);
      rightBefore += b.accepted && b.phrase == p;
      rightAfter += a.accepted && a.phrase == p;
    }
  EXPECT_GT(rightAfter, rightBefore);
  EXPECT_GE(rightAfter, int(taught.size() * 2 * 0.9));
}

// A microphone the test speaks into: each push reaches the recognizer before it returns.
class TestMicrophone : public AudioSource {
public:
  bool start(Sink sink) override {
    sink_ = std::move(sink);
    return true;
  }
  void stop() override { sink_ = nullptr; }
  std::string error() const override { return {}; }
  void say(const std::vector<int16_t>& audio) {
    auto padded = testing_support::padded(audio, 0.3, 0.8);
    for (std::size_t at = 0; at < padded.size() && sink_; at += 320)
      sink_(padded.data() + at, std::min<std::size_t>(320, padded.size() - at));
  }

private:
  Sink sink_;
};

TEST(Training, TheRunningRecognizerLearnsFromTakesAndListensWithThem) {
  UiQueue ui;
  testing_support::TempFolder folder;
  RecognizerSettings settings;
  settings.profileFolder = folder.path();
  TestMicrophone* microphone = nullptr;
  SphinxRecognizer recognizer(ui.poster(), [&] {
    auto source = std::make_unique<TestMicrophone>();
    microphone = source.get();
    return source;
  }, settings);
  std::vector<std::string> heard;
  recognizer.setResultHandler([&](const std::string& p) { heard.push_back(p); });
  const auto& commands = testing_support::englishCommands();
  recognizer.setPhraseList(commands);
  EXPECT_FALSE(recognizer.train()); // not listening
  ASSERT_TRUE(recognizer.start(kEnglish));
  recognizer.unpronounceable(); // waits for the model

  auto training = recognizer.train();
  ASSERT_TRUE(training);
  const auto phrases = training->phrases();
  ASSERT_EQ(phrases.size(), 10u);
  for (const auto& p : phrases) EXPECT_NE(std::find(commands.begin(), commands.end(), p), commands.end());

  const Speaker take{"en+f4", 230, 95}, later{"en+f4", 240, 99};
  training->startTake(0);
  microphone->say(std::vector<int16_t>(16000, 0)); // the user said nothing
  EXPECT_FALSE(training->stopTake());
  EXPECT_FALSE(training->hasTake(0));
  for (std::size_t i = 0; i < phrases.size(); ++i) {
    training->startTake(i);
    microphone->say(speak(phrases[i], take));
    EXPECT_TRUE(training->stopTake()) << phrases[i];
  }
  microphone->say(speak(phrases[0], later)); // between takes: no command
  std::string outcome = "not finished";
  training->finish([&](const std::string& error) { outcome = error; });
  ASSERT_TRUE(ui.runUntil([&] { return outcome != "not finished"; }, 120));
  EXPECT_EQ(outcome, "");
  EXPECT_TRUE(loadSpeakerProfile(folder.path()));
  training.reset();
  ui.runAll();
  EXPECT_TRUE(heard.empty());

  for (const auto& p : phrases) microphone->say(speak(p, later));
  ui.runUntil([&] { return heard.size() >= phrases.size(); }, 20);
  int right = 0;
  for (const auto& p : heard) right += std::find(phrases.begin(), phrases.end(), p) != phrases.end();
  EXPECT_GE(right, 9) << heard.size() << " heard";
}

// Training asks for a few phrases only. A phrase it did not ask for, heard surely, was put aside
// for a trained one it sounds like: trained on "光标向上", "光标向下" moved the cursor up.
TEST(Training, ATrainedPhraseDoesNotTakeThePlaceOfAnUntrainedOneHeardSurely) {
  struct Case {
    int language;
    Speaker speaker;
    std::vector<std::string> phrases;
    std::string trained, said;
  } cases[] = {
      {kChinese, {"cmn-latn-pinyin+f2", 160, 50}, testing_support::libraryPhrases(),
       "光标向上", "光标向下"},
      {kEnglish, {"en+f3", 200, 70}, testing_support::englishCommands(), "volume down", "volume up"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    auto decoder = decoderFor(c.language, c.phrases);
    const Speaker later{c.speaker.voice, c.speaker.rate + 10, c.speaker.pitch};
    const auto said = testing_support::withNoise(testing_support::padded(speak(c.said, later)), 25);
    const auto untrained = decoder->recognize(said, false);
    ASSERT_TRUE(untrained.accepted && untrained.phrase == c.said) << untrained.phrase << " " << untrained.confidence;

    decoder->setVoiceTemplates({{c.trained, CepstralAnalyzer().analyze(testing_support::padded(speak(c.trained, c.speaker)))}});
    EXPECT_EQ(decoder->recognize(said, false).phrase, c.said);
  }
}

// A warp below 1 flatters every phrase, remarks too: trained on ten takes, espeak-ng's Mandarin
// voice was given 0.82.
TEST(Training, AWarpBelowOneIsTakenOnlyWhenItHearsClearlyMoreTakes) {
  struct Case {
    std::vector<WarpFit> fits;
    double chosen;
  } cases[] = {
      {{{0.82, 10, 54.4}, {1.0, 10, 50.2}, {1.18, 10, 41.4}}, 1.0},
      {{{0.86, 10, 28.5}, {1.0, 9, 32.7}, {1.10, 9, 30.1}}, 1.0},
      {{{0.86, 10, 28.5}, {1.0, 8, 32.7}, {1.10, 9, 30.1}}, 0.86},
      {{{0.90, 9, 1.7}, {1.0, 9, 14.8}, {1.14, 9, 17.2}, {1.18, 9, 17.8}}, 1.18},
      {{{1.0, 9, 14.8}, {1.18, 8, 30.0}}, 1.0},
  };
  for (const auto& c : cases) EXPECT_EQ(bestFit(c.fits).warp, c.chosen) << "case " << &c - cases;

  const auto phrases = testing_support::libraryPhrases();
  std::vector<TrainingRecording> takes;
  for (const auto& p : phrasesToTrainOn(phrases, {}, 10)) takes.push_back({p, testing_support::padded(speak(p, testing_support::kMandarin))});
  std::string error;
  auto profile = trainSpeaker(takes, phrases, kChinese, {}, &error);
  ASSERT_TRUE(profile) << error;
  EXPECT_EQ(profile->warp, 1.0);
}

TEST(Training, PhrasesToSayAreDistinctSayableAndSpreadOverTheList) {
  using List = std::vector<std::string>;
  EXPECT_EQ(phrasesToTrainOn({"a", " ", "b", "a", "x", "c"}, {"x"}, 10), (List{"a", "b", "c"}));
  List numbers;
  for (int i = 0; i < 100; ++i) numbers.push_back(std::to_string(i));
  EXPECT_EQ(phrasesToTrainOn(numbers, {}, 4), (List{"0", "25", "50", "75"}));
  EXPECT_TRUE(phrasesToTrainOn({}, {}, 10).empty());
}

TEST(Training, NoRecordingsOrAnUnreadableProfile) {
  std::string error;
  EXPECT_FALSE(trainSpeaker({}, {"a"}, kEnglish, {}, &error));
  EXPECT_FALSE(error.empty());
  testing_support::TempFolder folder;
  EXPECT_FALSE(loadSpeakerProfile(folder.path()));
  std::ofstream(folder / "profile.bin") << "orvanta-speaker-1\nshort";
  EXPECT_FALSE(loadSpeakerProfile(folder.path()));
}

} // namespace
} // namespace speech
