#include "speech/audio/clipping.h"

#include <algorithm>
#include <cstdlib>

namespace speech {

// Measured on commands and remarks of both languages in four voices: clipped 20 dB over, 19 % or
// more of the loud samples (an eighth of the peak or more) lie within 1/64 of the peak, clipped
// 6 dB over 4 % or more; speech that kept its peaks, clean or through the other poor channels,
// has at most 5 in a thousand.
bool soundsClipped(const std::vector<int16_t>& recording) {
  constexpr double kClippedShare = 0.02;
  int peak = 0;
  for (int16_t s : recording) peak = std::max(peak, std::abs(int{s}));
  std::size_t atPeak = 0, loud = 0;
  for (int16_t s : recording) {
    const int magnitude = std::abs(int{s});
    atPeak += magnitude >= peak - peak / 64;
    loud += magnitude >= peak / 8;
  }
  return peak > 0 && static_cast<double>(atPeak) > kClippedShare * static_cast<double>(loud);
}

} // namespace speech
