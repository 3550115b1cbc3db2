// The pitch that tells a high voice, which the recognizer hears a second time at a warp.

#include "speech/recognition/voice_pitch.h"
#include "tests/speech/spoken_audio.h"

#include <gtest/gtest.h>

#include <cmath>

namespace speech {
namespace {

// A buzz of harmonics falling off as a voice's do, at `pitch` Hz, with pauses around it.
std::vector<int16_t> buzz(double pitch) {
  std::vector<int16_t> samples(16000);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    double value = 0;
    for (int harmonic = 1; harmonic <= 8; ++harmonic)
      value += std::sin(2 * M_PI * pitch * harmonic * static_cast<double>(i) / 16000) / harmonic;
    samples[i] = static_cast<int16_t>(4000 * value);
  }
  return testing_support::padded(samples);
}

TEST(VoicePitch, IsTheFundamentalOfAVoicedSound) {
  for (double pitch : {85.0, 120.0, 220.0, 300.0}) EXPECT_NEAR(medianPitch(buzz(pitch)), pitch, pitch * 0.03) << pitch;
}

TEST(VoicePitch, NothingVoicedHasNone) {
  EXPECT_EQ(medianPitch(std::vector<int16_t>(16000, 0)), 0);
  EXPECT_EQ(medianPitch(testing_support::withNoise(std::vector<int16_t>(16000, 1000), 0)), 0);
  EXPECT_EQ(medianPitch({}), 0);
}

// The voices of the benchmarks: espeak-ng's high fast voice against the others.
TEST(VoicePitch, TellsAHighVoiceFromLowerOnes) {
  const auto of = [](const testing_support::Speaker& s) { return medianPitch(testing_support::padded(testing_support::speak("open the browser", s))); };
  EXPECT_GT(of({"en+f3", 200, 70}), 200);
  for (const auto& speaker : {testing_support::kEnglish, testing_support::Speaker{"en+m3", 130, 30}, testing_support::kMandarin})
    EXPECT_LT(of(speaker), 150) << speaker.voice;
}

} // namespace
} // namespace speech
