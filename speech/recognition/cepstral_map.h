#pragma once
// Cepstra of speech that came through a poor channel mapped towards those a good wideband
// microphone would have given for the same speech. Each frame's 13 cepstra are a linear function
// of its own and its neighbours', fitted by least squares on renderings heard both ways
// (bench/speech/cepstral_map_training). What the channel took away cannot come back; what a map
// restores is what the rest of the spectrum tells of it, and the tilt and level it changed.

#include <array>
#include <vector>

namespace speech {

constexpr int kFrontEndCepstra = 13;
// What a map weighs for a frame: a constant 1, then the frame's 13 cepstra, the frame before's
// and the frame after's (the frame's own at either end). Row j of a map gives cepstrum j.
constexpr int kMapInputs = 1 + 3 * kFrontEndCepstra;
using CepstralMap = std::array<std::array<float, kMapInputs>, kFrontEndCepstra>;
using MapInputs = std::array<float, kMapInputs>;

// Through a narrow band: a telephone line, a GSM call, low-bitrate Opus (soundsNarrowband).
extern const CepstralMap kNarrowbandMap;
// From a microphone turned up until its loud vowels clip (soundsClipped).
extern const CepstralMap kClippedMap;

// One row of kFrontEndCepstra values per 10 ms frame, as the front end makes them.
MapInputs mapInputs(const std::vector<std::vector<float>>& cepstra, std::size_t frame);
std::vector<std::vector<float>> mapped(const std::vector<std::vector<float>>& cepstra, const CepstralMap& map);

} // namespace speech
