#pragma once
// Recordings in, as the recognizer hears them: 16 kHz, mono, 16-bit. Any rate and channel
// count libsndfile reads (WAV, FLAC, OGG ...) is mixed down and resampled.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace speech {

constexpr int kRecognizerRate = 16000;

// Nullopt, with the reason in `error`, when the file is missing or is no audio, or when its
// header claims an implausible rate, channel count or length (over an hour). Memory follows the
// audio actually read, never what the header claims.
std::optional<std::vector<int16_t>> readRecording(const std::filesystem::path& file,
                                                  std::string* error = nullptr);

// Mixes interleaved float frames down to mono and resamples them to 16 kHz.
std::vector<int16_t> toRecognizerFormat(const std::vector<float>& interleaved, int channels,
                                        int rate);

// Writes 16 kHz mono samples as a WAV file. False when the file cannot be written.
bool writeRecording(const std::filesystem::path& file, const std::vector<int16_t>& samples);

} // namespace speech
