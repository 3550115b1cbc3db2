#pragma once
// Whether a recording came through a narrow band: a telephone line, a GSM call or a low-bitrate
// voice codec passes nothing above about 4 kHz, where a wideband microphone hears the hiss of
// fricatives and the upper harmonics of vowels.

#include <cstdint>
#include <vector>

namespace speech {

// 16 kHz mono samples; false for silence.
bool soundsNarrowband(const std::vector<int16_t>& recording);

} // namespace speech
