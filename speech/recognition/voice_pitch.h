#pragma once
// How high a voice is: the median pitch of its voiced stretches.

#include <cstdint>
#include <vector>

namespace speech {

// The median fundamental frequency in Hz of the voiced 40 ms frames of 16 kHz mono audio
// (70-400 Hz), or 0 when nothing in it is voiced.
double medianPitch(const std::vector<int16_t>& samples);

} // namespace speech
