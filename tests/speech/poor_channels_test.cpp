// The poor microphones and lines the recognizer is measured on pass and stop what they claim.

#include "tests/speech/poor_channels.h"

#include "speech/audio/clipping.h"
#include "speech/audio/narrowband.h"
#include "tests/speech/spoken_audio.h"

#include <gtest/gtest.h>

#include <cmath>

namespace testing_support {
namespace {

constexpr double kPi = 3.14159265358979323846;

Samples tone(double hz, double amplitude = 8000, double seconds = 1.0) {
  Samples out(static_cast<std::size_t>(seconds * 16000));
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<int16_t>(std::lround(amplitude * std::sin(2 * kPi * hz * static_cast<double>(i) / 16000)));
  return out;
}

// The amplitude of one frequency in the middle half of the samples (away from filters' onsets).
double amplitudeAt(const Samples& samples, double hz) {
  const std::size_t from = samples.size() / 4, to = samples.size() * 3 / 4;
  double re = 0, im = 0;
  for (std::size_t i = from; i < to; ++i) {
    const double phase = 2 * kPi * hz * static_cast<double>(i) / 16000;
    re += samples[i] * std::cos(phase);
    im += samples[i] * std::sin(phase);
  }
  return 2 * std::hypot(re, im) / static_cast<double>(to - from);
}

double gainDb(const PoorChannel& channel, double hz) {
  const auto in = tone(hz);
  return 20 * std::log10(amplitudeAt(channel.apply(in), hz) / amplitudeAt(in, hz));
}

const PoorChannel& channelNamed(const std::string& start) {
  for (const auto& channel : poorChannels())
    if (channel.name.rfind(start, 0) == 0) return channel;
  throw std::invalid_argument(start);
}

TEST(PoorChannels, PassTheirBandAndStopTheRest) {
  struct Case {
    const char* channel;
    double hz;
    double lowestDb, highestDb;
  };
  constexpr double kGone = -INFINITY;
  const Case cases[] = {
      {"telephone", 1000, -1, 1},       {"telephone", 3000, -2, 1},     {"telephone", 150, kGone, -30},
      {"telephone", 6000, kGone, -40},  {"GSM", 1000, -3, 3},           {"GSM", 6000, kGone, -40},
      {"cheap headset", 1000, -1, 1},   {"cheap headset", 60, kGone, -30}, {"cheap headset", 7500, kGone, -12},
  };
  for (const auto& c : cases) {
    const double gain = gainDb(channelNamed(c.channel), c.hz);
    EXPECT_GE(gain, c.lowestDb) << c.channel << " at " << c.hz << " Hz";
    EXPECT_LE(gain, c.highestDb) << c.channel << " at " << c.hz << " Hz";
  }
}

TEST(PoorChannels, TheRoomLingersAfterTheSoundStops) {
  Samples click(16000, 0);
  click[100] = 20000;
  const auto heard = inRoom(click, 0.5);
  auto energyIn = [&](double from, double to) {
    double sum = 0;
    for (auto i = static_cast<std::size_t>(from * 16000); i < static_cast<std::size_t>(to * 16000); ++i)
      sum += double(heard[i]) * heard[i];
    return sum;
  };
  EXPECT_GT(energyIn(0.05, 0.15), 0);
  // The tail falls 60 dB in 0.5 s: about 12 dB per 0.1 s.
  const double fall = 10 * std::log10(energyIn(0.05, 0.15) / energyIn(0.25, 0.35));
  EXPECT_NEAR(fall, 24, 6);
}

// The recognizer judges speech through a narrow band by what such a band leaves of each word;
// the headset passes up to 5 kHz and clipping adds overtones, so neither is one.
TEST(PoorChannels, NarrowBandsAreToldFromWideOnes) {
  const auto said = padded(speak("show the desktop", kEnglish));
  EXPECT_FALSE(speech::soundsNarrowband(said));
  for (const auto& channel : poorChannels()) {
    const bool narrow = channel.name.rfind("telephone", 0) == 0 || channel.name.rfind("GSM", 0) == 0 ||
                        channel.name.rfind("Opus", 0) == 0;
    EXPECT_EQ(speech::soundsNarrowband(channel.apply(said)), narrow) << channel.name;
  }
  EXPECT_FALSE(speech::soundsNarrowband(Samples(16000, 0)));
}

// Clipped speech is heard again through a map of its own; speech that kept its peaks, however
// loud, and the other channels are not clipped.
TEST(PoorChannels, ClippedSpeechIsToldFromLoudSpeech) {
  const auto said = padded(speak("show the desktop", kEnglish));
  for (const auto& channel : poorChannels())
    EXPECT_EQ(speech::soundsClipped(channel.apply(said)), channel.name.rfind("clipped", 0) == 0) << channel.name;
  EXPECT_TRUE(speech::soundsClipped(clipped(said, 6, 1.0)));
  EXPECT_FALSE(speech::soundsClipped(clipped(said, 0, 1.0))); // as loud as it can be, peaks kept
  EXPECT_FALSE(speech::soundsClipped(said));
  EXPECT_FALSE(speech::soundsClipped(Samples(16000, 0)));
}

} // namespace
} // namespace testing_support
