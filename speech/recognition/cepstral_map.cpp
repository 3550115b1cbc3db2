#include "speech/recognition/cepstral_map.h"

namespace speech {

std::vector<std::vector<float>> mapped(const std::vector<std::vector<float>>& cepstra, const CepstralMap& map) {
  const std::size_t frames = cepstra.size();
  std::vector<std::vector<float>> result(frames, std::vector<float>(kFrontEndCepstra));
  for (std::size_t t = 0; t < frames; ++t) {
    const auto& before = cepstra[t ? t - 1 : t];
    const auto& after = cepstra[t + 1 < frames ? t + 1 : t];
    for (int j = 0; j < kFrontEndCepstra; ++j) {
      const auto& w = map[j];
      float value = w[0];
      for (int k = 0; k < kFrontEndCepstra; ++k)
        value += w[1 + k] * cepstra[t][k] + w[1 + kFrontEndCepstra + k] * before[k] + w[1 + 2 * kFrontEndCepstra + k] * after[k];
      result[t][j] = value;
    }
  }
  return result;
}

} // namespace speech
