/*
 * Records a tone played into a private PulseAudio server, reads the WAV back and measures its
 * length and pitch, which would expose silence or a wrong sample rate. The recorder has to be
 * running before the tone starts and is stopped only after it has been played out. The second test
 * points the client at a socket nobody serves and expects neither a recording nor a file.
 */
#include "platform/linux/linux_sound_recorder.h"
#include "speech/audio/wav_reader.h"
#include "tests/support/pulse_server.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <pulse/simple.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

// Plays a 440 Hz tone into the private server's null sink, whose monitor is the default source.
void playTone(double seconds) {
  constexpr uint32_t kRate = 44100;
  pa_sample_spec format{PA_SAMPLE_S16LE, kRate, 1};
  pa_simple* out = pa_simple_new(nullptr, "test", PA_STREAM_PLAYBACK, nullptr, "tone", &format, nullptr, nullptr, nullptr);
  ASSERT_NE(out, nullptr);
  // 0.6 seconds give 26460 samples.
  std::vector<int16_t> tone(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < tone.size(); ++i)
    tone[i] = static_cast<int16_t>(12000 * std::sin(2 * std::numbers::pi * 440 * static_cast<double>(i) / kRate));
  pa_simple_write(out, tone.data(), tone.size() * sizeof(int16_t), nullptr);
  // Writing only queues the samples; draining waits until they have been played. Without it the
  // stream would be freed with part of the tone unheard.
  pa_simple_drain(out, nullptr);
  pa_simple_free(out);
}

TEST(SoundRecorder, RecordsWhatPlaysIntoAPlayableWav) {
  testing_support::PulseServer server;
  ASSERT_TRUE(server.running()) << server.error();
  testing_support::TempFolder folder;
  platform::LinuxSoundRecorder recorder(folder / "recordings");

  ASSERT_TRUE(recorder.start());
  EXPECT_FALSE(recorder.start()) << "one recording at a time";
  playTone(0.6);
  auto recorded = recorder.stop();
  ASSERT_TRUE(recorded);
  EXPECT_TRUE(recorded->complete);
  EXPECT_FALSE(recorder.isRecording());
  // The first stop ended the recording, so a second has nothing to return.
  EXPECT_EQ(recorder.stop(), std::nullopt);

  std::string error;
  auto samples = speech::readRecording(recorded->file, &error);
  ASSERT_TRUE(samples) << error;
  // The tone is there: loud for most of its length, at 440 Hz (two zero crossings a period).
  const auto& x = *samples;
  // These start values mean "nothing found": if no sample passes 6000, half the tone's peak of
  // 12000, first stays at the end, last stays 0 and the assertion below fails.
  std::size_t first = x.size(), last = 0;
  for (std::size_t i = 0; i < x.size(); ++i)
    if (std::abs(x[i]) > 6000) first = std::min(first, i), last = i;
  ASSERT_LT(first, last) << "the tone was not recorded";
  const double seconds = static_cast<double>(last - first) / speech::kRecognizerRate;
  EXPECT_GT(seconds, 0.4);
  std::size_t crossings = 0;
  // Counts sign changes between neighbouring samples, with zero taken as positive. Over 0.5
  // seconds a 440 Hz tone has about 440 of them, and 440 / 2 / 0.5 gives 440 again.
  for (std::size_t i = first + 1; i <= last; ++i) crossings += (x[i] >= 0) != (x[i - 1] >= 0);
  EXPECT_NEAR(static_cast<double>(crossings) / 2 / seconds, 440, 10);
}

TEST(SoundRecorder, WithoutASoundServerNothingStartsAndNoFileIsLeft) {
  testing_support::TempFolder folder;
  const char* saved = std::getenv("PULSE_SERVER");
  ::setenv("PULSE_SERVER", ("unix:" + (folder / "nobody").string()).c_str(), 1);
  platform::LinuxSoundRecorder recorder(folder / "recordings");
  EXPECT_FALSE(recorder.start());
  EXPECT_FALSE(recorder.isRecording());
  // A null pointer means the variable was not set before, so it is removed rather than set to an
  // empty text.
  if (saved) ::setenv("PULSE_SERVER", saved, 1); else ::unsetenv("PULSE_SERVER");
  // The recorder may have created its folder, but must not leave anything in it.
  EXPECT_FALSE(std::filesystem::exists(folder / "recordings") && !std::filesystem::is_empty(folder / "recordings"));
}

} // namespace
