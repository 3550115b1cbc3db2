// The spoken conversation through the real program while voice control listens too: two
// recognizers on one microphone, the monitor of a private PulseAudio sink that is also the
// speaker. Voice control opens the conversation window, a click starts the conversation, and a
// question synthesized by espeak-ng is answered on screen and aloud, while voice control runs
// nothing, neither for the question nor for the answers it hears from the speaker.

#include "tests/orvanta/program/program_by_voice.h"

#include <gtest/gtest.h>
#include <iostream>
#include <thread>

namespace {

using namespace std::chrono_literals;
using testing_support::Answered;
using testing_support::MonitorRecorder;

constexpr const char* kQuestion = "你是谁";
constexpr const char* kAnswer = "我是你的电脑，也是你的语音助手。";
constexpr const char* kDefaultAnswer = "对不起，我没听懂，请再说一遍。";
// The monitor of a sink nothing plays into is 0; speech peaks in the thousands.
constexpr int kSpeech = 2000;

using ConversationByVoice = testing_support::ProgramByVoice;

TEST_F(ConversationByVoice, AQuestionIsAnsweredAloudAndVoiceControlRunsNothing) {
  std::vector<std::string> misheard;
  MonitorRecorder speaker;
  ASSERT_TRUE(speaker.recording());
  const std::size_t sinceStart = orvanta->process().lineCount();
  auto greeting = testing_support::startConversation(*voice, *orvanta, display, misheard);
  ASSERT_TRUE(greeting) << "the conversation did not open and greet\n" << orvanta->errorTail();
  EXPECT_EQ(greeting->heard, "");
  EXPECT_EQ(greeting->answer, kDefaultAnswer);
  ASSERT_TRUE(speaker.waitUntilQuiet(800ms, 15s)) << "the greeting did not end";

  std::optional<Answered> answered;
  std::size_t questionEnd = 0, mark = 0;
  for (int attempt = 0; attempt < 3 && !answered; ++attempt) {
    mark = orvanta->process().lineCount();
    ASSERT_TRUE(voice->say(kQuestion, attempt));
    questionEnd = speaker.sampleCount() + speaker.rate() / 5; // past the last pieces of the question
    answered = orvanta->nextAnswer(mark, 4s);
    if (!answered) misheard.push_back(std::string(kQuestion) + " -> (nothing)");
    if (answered && answered->heard != kQuestion) {
      misheard.push_back(std::string(kQuestion) + " -> " + answered->heard);
      answered.reset();
    }
    ASSERT_TRUE(speaker.waitUntilQuiet(800ms, 15s)) << "the answer did not end";
  }
  ASSERT_TRUE(answered) << "the conversation never heard " << kQuestion << "\n" << orvanta->errorTail();
  EXPECT_EQ(answered->answer, kAnswer);
  auto heardFromSpeaker = speaker.samples();
  EXPECT_GT(testing_support::peakLevel(heardFromSpeaker, questionEnd, heardFromSpeaker.size()), kSpeech)
      << "the answer was not heard on the speaker";

  // Whatever voice control or the conversation still hears of the answer arrives meanwhile.
  std::this_thread::sleep_for(1500ms);
  EXPECT_FALSE(orvanta->nextAnswer(mark, 0ms)) << "the conversation answered its own answer";
  for (const auto& heard : orvanta->heardSince(sinceStart)) {
    if (heard.phrase == testing_support::kConversationPhrase) continue;
    EXPECT_EQ(heard.logged, "") << "voice control acted on \"" << heard.phrase << "\"";
    std::cout << "voice control heard: " << heard.phrase << "\n";
  }
  EXPECT_FALSE(std::filesystem::exists(sandbox.openedFile())) << "something was opened";
  for (const auto& phrase : misheard) std::cout << "misheard on the way: " << phrase << "\n";
}

} // namespace
