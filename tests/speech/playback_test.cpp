/*
 * Checks both kinds of playback, the silent one and the one that plays through a PulseAudio
 * server, for the same behaviour: play queues audio, pause holds it, clear drops it, and busy and
 * healthy tell the state. The silent one is checked by timing alone. The other plays a loud tone
 * into a test server while a recorder listens to the monitor, and the tests judge by the loudest
 * sample after a marked position.
 */
#include "speech/audio/playback.h"

#include "tests/support/pulse_server.h"

#include <chrono>
#include <cmath>
#include "tests/support/eventually.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;
using testing_support::MonitorRecorder;
using testing_support::peakLevel;
using testing_support::PulseServer;

constexpr int kRate = 22050;
// Somewhat below the tone's peak of 10,000, so that losses on the way to the monitor do not fail a
// test.
constexpr int kLoud = 8000;
// Audio already rendered when the output is held or cleared still reaches the monitor this late
// (with room for a recorder thread that a busy machine keeps waiting).
constexpr auto kSettle = std::chrono::milliseconds(400);

// A 440 Hz sine at the playback rate; 0.3 seconds gives 6,615 samples.
std::vector<int16_t> tone(double seconds) {
  std::vector<int16_t> samples(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t k = 0; k < samples.size(); ++k)
    samples[k] = static_cast<int16_t>(10000 * std::sin(2 * M_PI * 440 * double(k) / kRate));
  return samples;
}

using testing_support::eventually;

void waitFor(std::chrono::milliseconds span) { std::this_thread::sleep_for(span); }

TEST(NullPlayback, TakesAsLongAsTheAudioAndHonoursPause) {
  auto playback = speech::openNullPlayback(kRate);
  EXPECT_FALSE(playback->busy());
  playback->play(tone(0.3));
  EXPECT_TRUE(playback->busy());
  playback->pause();
  double held = playback->queuedSeconds();
  // Longer than the 0.3 seconds queued, so audio that ran on despite the pause would be used up by
  // now.
  waitFor(400ms);
  EXPECT_EQ(playback->queuedSeconds(), held) << "nothing is consumed while paused";
  EXPECT_TRUE(playback->busy());
  playback->resume();
  EXPECT_TRUE(eventually([&] { return !playback->busy(); }));

  playback->play(tone(30));
  // With 30 seconds queued, busy can turn false at once only if clear really drops the audio.
  playback->clear();
  EXPECT_FALSE(playback->busy());
  EXPECT_TRUE(playback->healthy());
}

TEST(PulsePlayback, IsNotOpenedWithoutAServer) {
  // Points the client library at a socket that does not exist, so that no server already running
  // on the machine is used.
  setenv("PULSE_SERVER", "unix:/nonexistent/orvanta/native", 1);
  EXPECT_EQ(speech::openPulsePlayback(kRate), nullptr);
  unsetenv("PULSE_SERVER");
}

class PulsePlaybackTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(server.running()) << server.error();
    playback = speech::openPulsePlayback(kRate);
    ASSERT_NE(playback, nullptr);
  }
  // The loudest sample the monitor heard from `from` on (monitor samples at 16 kHz).
  int loudestSince(const MonitorRecorder& recorder, std::size_t from) {
    auto samples = recorder.samples();
    return peakLevel(samples, from, samples.size());
  }

  // Declared before the playback, so the server is still there when the playback is destroyed.
  PulseServer server;
  std::unique_ptr<speech::Playback> playback;
};

TEST_F(PulsePlaybackTest, PlaysIntoTheSinkAndTellsWhenDone) {
  MonitorRecorder recorder;
  ASSERT_TRUE(recorder.recording());
  playback->play(tone(0.4));
  EXPECT_TRUE(playback->busy());
  ASSERT_TRUE(eventually([&] { return !playback->busy(); })) << "the end of the audio is noticed";
  waitFor(100ms);
  auto heard = recorder.stop();
  EXPECT_GT(peakLevel(heard, 0, heard.size()), kLoud);
  std::size_t loudSamples = std::count_if(heard.begin(), heard.end(), [](int16_t s) { return std::abs(s) > 1000; });
  // That is 3,200 samples. A complete tone gives nearly twice as many, as a sine with peak 10,000
  // is above 1,000 most of the time.
  EXPECT_GT(loudSamples, 16000u * 0.4 * 0.5) << "the whole tone was heard, not a fragment";
}

TEST_F(PulsePlaybackTest, PauseSilencesResumeContinuesClearStops) {
  MonitorRecorder recorder;
  playback->play(tone(20));
  // Waits until the tone is really heard, since silence after the pause would otherwise prove
  // nothing.
  ASSERT_TRUE(eventually([&] { return loudestSince(recorder, 0) > kLoud; }));

  playback->pause();
  waitFor(kSettle);
  // The mark is taken after the settling time, so audio already on its way is not counted.
  std::size_t paused = recorder.sampleCount();
  waitFor(400ms);
  EXPECT_LT(loudestSince(recorder, paused), 100) << "nothing is heard while paused";
  EXPECT_TRUE(playback->busy());

  // Marked before resuming, so the first loud samples cannot be missed.
  std::size_t resumed = recorder.sampleCount();
  playback->resume();
  EXPECT_TRUE(eventually([&] { return loudestSince(recorder, resumed) > kLoud; })) << "it goes on after resume";

  playback->clear();
  waitFor(kSettle);
  std::size_t cleared = recorder.sampleCount();
  waitFor(400ms);
  EXPECT_LT(loudestSince(recorder, cleared), 100) << "nothing is heard after clear";
  EXPECT_FALSE(playback->busy());

  playback->play(tone(0.2));
  std::size_t again = recorder.sampleCount();
  EXPECT_TRUE(eventually([&] { return loudestSince(recorder, again) > kLoud; })) << "new audio plays after clear";
}

// The inner block ends the server while the playback lives on with up to five seconds of audio
// left. It must then report itself unhealthy and no longer busy.
TEST(PulsePlaybackServerLoss, ReportsTheBrokenOutput) {
  std::unique_ptr<speech::Playback> playback;
  {
    PulseServer server;
    ASSERT_TRUE(server.running()) << server.error();
    playback = speech::openPulsePlayback(kRate);
    ASSERT_NE(playback, nullptr);
    playback->play(tone(5));
    EXPECT_TRUE(playback->healthy());
  }
  EXPECT_TRUE(eventually([&] { return !playback->healthy(); }));
  EXPECT_FALSE(playback->busy());
  playback->play(tone(1)); // dropped, without blocking or crashing
  playback->clear();
}

} // namespace
