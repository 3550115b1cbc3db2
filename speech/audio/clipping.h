#pragma once
// Whether a recording was clipped: a microphone turned up too far flattens every peak of the
// loud vowels at the largest value it can give.

#include <cstdint>
#include <vector>

namespace speech {

// 16 kHz mono samples; false for silence.
bool soundsClipped(const std::vector<int16_t>& recording);

} // namespace speech
