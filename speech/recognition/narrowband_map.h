#pragma once
// Cepstra of speech that came through a narrow band (a telephone line, a GSM call, low-bitrate
// Opus: soundsNarrowband) mapped towards those a wideband microphone would have given for the
// same speech. Each frame's 13 cepstra are a linear function of its own and its neighbours',
// fitted by least squares on renderings heard both ways (bench/speech/narrowband_map_training).
// The band above 4 kHz is gone and cannot come back; what the map restores is what the rest of
// the spectrum tells of it, and the tilt and level the line changed.

#include <vector>

namespace speech {

constexpr int kCepstra = 13;

// One row of kCepstra values per 10 ms frame, as the front end makes them.
std::vector<std::vector<float>> widened(const std::vector<std::vector<float>>& cepstra);

} // namespace speech
