#pragma once
// Speech as poor microphones and lines deliver it: 16 kHz mono samples in, the same length out,
// the same every time (noise has fixed seeds).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

using Samples = std::vector<int16_t>;

// A landline: band-pass 300-3400 Hz, 8 kHz sampling, G.711 u-law, brought back to 16 kHz.
Samples telephone(const Samples& speech);
// A mobile call: 8 kHz sampling through the GSM 6.10 codec (13 kbit/s).
Samples gsmCall(const Samples& speech);
// Internet telephony at its worst: Opus at 16 kHz at the lowest bitrate it offers.
Samples lowBitrateOpus(const Samples& speech);
// A microphone turned far too high: the gain in dB, then a hard clip at the given share of
// full scale.
Samples clipped(const Samples& speech, double gainDb = 20, double ceiling = 0.25);
// A bare room heard from a distance: a few early reflections and an exponentially decaying
// tail that falls by 60 dB in `rt60` seconds.
Samples inRoom(const Samples& speech, double rt60 = 0.5);
// A cheap headset: band-pass 200-5000 Hz, 50 Hz mains hum and hiss.
Samples cheapHeadset(const Samples& speech);

struct PoorChannel {
  std::string name;
  std::function<Samples(const Samples&)> apply;
};

// Every channel above with its default settings, for tables of figures.
const std::vector<PoorChannel>& poorChannels();

} // namespace testing_support
