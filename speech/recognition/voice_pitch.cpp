#include "speech/recognition/voice_pitch.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace speech {
namespace {

constexpr int kRate = 16000;
constexpr std::size_t kFrame = kRate / 25, kStep = kRate / 50; // 40 ms frames every 20 ms
constexpr int kShortestPeriod = kRate / 400, kLongestPeriod = kRate / 70;
// A frame is voiced when it repeats itself this closely one period on, and is loud enough
// (a tenth of the loudest frame's energy) not to be a pause's noise.
constexpr double kVoicedCorrelation = 0.6;
constexpr double kQuieterThanVoice = 0.1;

double energyOf(const int16_t* from, std::size_t count) {
  double energy = 0;
  for (std::size_t i = 0; i < count; ++i) energy += double(from[i]) * from[i];
  return energy;
}

// The period (in samples) at which the frame, its mean taken away, repeats itself, and how
// closely. A voice repeats itself at twice and three times its period about as closely; the
// shortest period that comes within kOctaveTolerance of the closest is its own.
std::pair<int, double> periodOf(const int16_t* samples) {
  constexpr double kOctaveTolerance = 0.9;
  double mean = 0;
  for (std::size_t i = 0; i < kFrame; ++i) mean += samples[i];
  mean /= kFrame;
  std::vector<double> frame(kFrame);
  for (std::size_t i = 0; i < kFrame; ++i) frame[i] = samples[i] - mean;
  const std::size_t span = kFrame - kLongestPeriod;
  auto energyFrom = [&](std::size_t from) {
    double energy = 0;
    for (std::size_t i = from; i < from + span; ++i) energy += frame[i] * frame[i];
    return energy;
  };
  const double head = energyFrom(0);
  std::vector<double> correlations;
  for (std::size_t lag = kShortestPeriod; lag <= kLongestPeriod; ++lag) {
    double product = 0;
    for (std::size_t i = 0; i < span; ++i) product += frame[i] * frame[i + lag];
    correlations.push_back(product / std::sqrt(head * energyFrom(lag) + 1));
  }
  const double closest = *std::max_element(correlations.begin(), correlations.end());
  for (std::size_t i = 1; i + 1 < correlations.size(); ++i)
    if (correlations[i] >= kOctaveTolerance * closest && correlations[i] >= correlations[i - 1] &&
        correlations[i] >= correlations[i + 1])
      return {kShortestPeriod + static_cast<int>(i), correlations[i]};
  return {0, 0};
}

} // namespace

double medianPitch(const std::vector<int16_t>& samples) {
  double loudest = 0;
  for (std::size_t at = 0; at + kFrame <= samples.size(); at += kStep)
    loudest = std::max(loudest, energyOf(samples.data() + at, kFrame));
  std::vector<double> pitches;
  for (std::size_t at = 0; at + kFrame <= samples.size(); at += kStep) {
    if (energyOf(samples.data() + at, kFrame) < kQuieterThanVoice * loudest) continue;
    auto [period, correlation] = periodOf(samples.data() + at);
    if (period > 0 && correlation >= kVoicedCorrelation) pitches.push_back(double(kRate) / period);
  }
  if (pitches.empty()) return 0;
  std::nth_element(pitches.begin(), pitches.begin() + static_cast<std::ptrdiff_t>(pitches.size() / 2), pitches.end());
  return pitches[pitches.size() / 2];
}

} // namespace speech
