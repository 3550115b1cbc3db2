/*
 * Parses a WAV file into samples and measures their loudness, for tests that compare speech.
 * Reading stops at the first header field that is off and returns the reason in `error`, with no
 * samples, so callers check `error` before trusting the rest.
 */
#pragma once
// Reads back the WAV files the synthesizer writes, checking every header field on the way.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace testing_support {

struct WaveData {
  std::string error; // empty: a well-formed mono 16-bit PCM file
  int rate = 0;
  std::vector<int16_t> samples;

  double seconds() const { return rate ? double(samples.size()) / rate : 0; }
};

inline WaveData readWave(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Reads four bytes, lowest first: 0x22 0x56 0 0 gives 0x5622, which is 22050. The cast to
  // unsigned char keeps bytes above 0x7F from being sign-extended.
  auto u32 = [&](std::size_t at) {
    uint32_t value = 0;
    for (int k = 3; k >= 0; --k) value = (value << 8) | static_cast<unsigned char>(bytes[at + k]);
    return value;
  };
  auto u16 = [&](std::size_t at) { return static_cast<uint16_t>(u32(at) & 0xFFFF); };
  WaveData wave;
  // Must come first, since the lambdas index the bytes without a bounds check.
  if (bytes.size() < 44) return {"shorter than a WAV header"};
  if (bytes.compare(0, 4, "RIFF") || bytes.compare(8, 8, "WAVEfmt ") || bytes.compare(36, 4, "data"))
    return {"not a canonical WAV header"};
  // The RIFF size leaves out its own 8 bytes of tag and length.
  if (u32(4) != bytes.size() - 8) return {"RIFF size does not match the file"};
  if (u32(40) != bytes.size() - 44) return {"data size does not match the file"};
  if (u32(16) != 16 || u16(20) != 1 || u16(22) != 1 || u16(34) != 16 || u16(32) != 2)
    return {"not mono 16-bit PCM"};
  wave.rate = static_cast<int>(u32(24));
  if (u32(28) != u32(24) * 2) return {"wrong byte rate"};
  wave.samples.resize((bytes.size() - 44) / 2);
  std::memcpy(wave.samples.data(), bytes.data() + 44, wave.samples.size() * 2);
  return wave;
}

// Returns 0 for no samples, which avoids dividing by zero.
inline double rootMeanSquare(const std::vector<int16_t>& samples) {
  double sum = 0;
  for (auto s : samples) sum += double(s) * s;
  return samples.empty() ? 0 : std::sqrt(sum / samples.size());
}

} // namespace testing_support
