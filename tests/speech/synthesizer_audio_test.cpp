// The synthesizer heard through a private PulseAudio server: its null sink's monitor records
// what a listener would hear.

#include "speech/synthesis/espeak_synthesizer.h"

#include "tests/support/pulse_server.h"

#include <chrono>
#include "tests/support/eventually.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;
using testing_support::MonitorRecorder;
using testing_support::peakLevel;
using testing_support::PulseServer;

// Audio already rendered when speech is held or dropped still reaches the monitor this late
// (with room for a recorder thread that a busy machine keeps waiting).
constexpr auto kSettle = 400ms;
constexpr int kSpeech = 3000;  // espeak-ng at full volume peaks far above this
// Peaks between this and kSpeech pass neither check, so faint noise is not taken for speech and a
// faint remnant is not taken for silence.
constexpr int kSilence = 100;

using testing_support::eventually;

class SynthesizerAudioTest : public ::testing::Test {
protected:
  // GoogleTest builds the members first, so the server and the recorder already exist here. The
  // synthesizer is made once the server is known to run, and a failed ASSERT in SetUp skips the
  // test body.
  void SetUp() override {
    ASSERT_TRUE(server.running()) << server.error();
    synthesizer = speech::createSynthesizer();
    ASSERT_TRUE(recorder.recording());
  }
  // Works on one copy of the recording, so the end of the range fits the samples it indexes even
  // while more arrive.
  int loudestSince(std::size_t from) {
    auto samples = recorder.samples();
    return peakLevel(samples, from, samples.size());
  }
  // Marks the recording after the output has settled, and the mark after `span` more.
  std::pair<std::size_t, std::size_t> quietStretch(std::chrono::milliseconds span) {
    // Waiting first keeps sound that was already on its way to the monitor out of the measured
    // stretch.
    std::this_thread::sleep_for(kSettle);
    std::size_t from = recorder.sampleCount();
    std::this_thread::sleep_for(span);
    return {from, recorder.sampleCount()};
  }

  // Members are destroyed in reverse order: the synthesizer goes first, then the recorder, and the
  // server they both use goes last.
  PulseServer server;
  MonitorRecorder recorder;
  std::unique_ptr<speech::Synthesizer> synthesizer;
};

TEST_F(SynthesizerAudioTest, SpeechIsHeardUntilItEnds) {
  synthesizer->speak("打开记事本 and open notepad");
  EXPECT_TRUE(synthesizer->isSpeaking());
  ASSERT_TRUE(eventually([&] { return loudestSince(0) > kSpeech; })) << "speech reaches the sink";
  ASSERT_TRUE(eventually([&] { return !synthesizer->isSpeaking(); }));
  auto [from, to] = quietStretch(400ms);
  // Copied after both marks were taken, so the range they name is already in the recording.
  auto heard = recorder.samples();
  EXPECT_LT(peakLevel(heard, from, to), kSilence) << "nothing sounds after the end";
  // Counts samples rather than looking for a peak, because one loud click would satisfy a peak
  // check. More than 8000 samples have to exceed 1000.
  std::size_t loud = std::count_if(heard.begin(), heard.end(), [](int16_t s) { return std::abs(s) > 1000; });
  EXPECT_GT(loud, 16000u / 2) << "more than a fragment was heard";
}

TEST_F(SynthesizerAudioTest, PauseHoldsResumeContinuesStopSilences) {
  synthesizer->speak("This is a long text that keeps the reader busy for a good while. "
                     "It has a second sentence, and then a third one, so there is plenty to hear. "
                     "每一句话都会被读出来，直到有人按下停止。");
  ASSERT_TRUE(eventually([&] { return loudestSince(0) > kSpeech; }));

  EXPECT_EQ(synthesizer->pause(), 1);
  auto [pausedFrom, pausedTo] = quietStretch(500ms);
  EXPECT_LT(peakLevel(recorder.samples(), pausedFrom, pausedTo), kSilence) << "nothing is heard while paused";
  EXPECT_TRUE(synthesizer->isSpeaking()) << "paused speech is still in progress";

  // Marked before resume, so the speech heard before the pause cannot satisfy the check and the
  // first resumed sound is not missed.
  std::size_t resumed = recorder.sampleCount();
  synthesizer->resume();
  EXPECT_TRUE(eventually([&] { return loudestSince(resumed) > kSpeech; })) << "speech goes on after resume";

  synthesizer->stop();
  EXPECT_TRUE(eventually([&] { return !synthesizer->isSpeaking(); }));
  auto [stoppedFrom, stoppedTo] = quietStretch(500ms);
  EXPECT_LT(peakLevel(recorder.samples(), stoppedFrom, stoppedTo), kSilence) << "nothing is heard after stop";

  // The same kind of mark: the long text is loud enough to pass the check if the search began at
  // 0.
  std::size_t again = recorder.sampleCount();
  synthesizer->speak("hello again");
  EXPECT_TRUE(eventually([&] { return loudestSince(again) > kSpeech; })) << "new speech is heard after stop";
}

// Neither stop nor new speech may lift the pause. Quiet is measured first, and then resume has to
// bring out the waiting text.
TEST_F(SynthesizerAudioTest, SpeechAfterPauseAndStopWaitsForResume) {
  synthesizer->pause();
  synthesizer->stop();
  synthesizer->speak("hello");
  auto [from, to] = quietStretch(500ms);
  EXPECT_LT(peakLevel(recorder.samples(), from, to), kSilence) << "still paused";
  std::size_t resumed = recorder.sampleCount();
  synthesizer->resume();
  EXPECT_TRUE(eventually([&] { return loudestSince(resumed) > kSpeech; }));
}

// Uses no fixture, since SynthesizerAudioTest would start a server before the synthesizer is made.
TEST(SynthesizerServerStart, SpeechFindsAServerThatStartsLater) {
  testing_support::TempFolder folder;
  // Names a socket path in a fresh temporary folder, where no server listens.
  setenv("PULSE_SERVER", ("unix:" + (folder / "not-yet").string()).c_str(), 1);
  auto synthesizer = speech::createSynthesizer();
  synthesizer->speak("nobody hears this");
  // Speech has to end even though no server takes it, or isSpeaking would stay true here.
  ASSERT_TRUE(eventually([&] { return !synthesizer->isSpeaking(); }));

  PulseServer server; // points PULSE_SERVER at itself
  ASSERT_TRUE(server.running()) << server.error();
  // Recording starts before the second text is spoken, so the search can cover everything from
  // sample 0.
  MonitorRecorder recorder;
  synthesizer->speak("now somebody does");
  EXPECT_TRUE(eventually([&] {
    auto heard = recorder.samples();
    return peakLevel(heard, 0, heard.size()) > kSpeech;
  }));
}

} // namespace
