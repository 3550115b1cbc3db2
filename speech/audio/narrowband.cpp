#include "speech/audio/narrowband.h"

#include "speech/audio/butterworth.h"
#include "speech/audio/wav_reader.h"

#include <cmath>

namespace speech {

// Measured on the spoken command sets and remarks of both languages: above 5 kHz, speech from a
// wideband microphone (clean, in a room, a cheap headset, clipped) carries 10 to 46 dB less
// energy than in all; through a telephone line 75 dB less or more, Opus at its lowest bitrate 54,
// a GSM call mostly over 55 (8 loud recordings of 722 down to 48, which pass for wideband). A
// steep filter keeps the strong band below 4 kHz from leaking into the measure.
bool soundsNarrowband(const std::vector<int16_t>& recording) {
  constexpr double kUpperBand = 5000;    // Hz
  constexpr double kNarrowBelow = -55;   // dB of the energy above it against all
  constexpr int kOrder = 16;
  std::vector<double> upper(recording.begin(), recording.end());
  double all = 0;
  for (double s : upper) all += s * s;
  butterworth(upper, Pass::High, kUpperBand, kOrder, kRecognizerRate);
  double above = 0;
  for (double s : upper) above += s * s;
  return all > 0 && 10 * std::log10((above + 1) / all) < kNarrowBelow;
}

} // namespace speech
