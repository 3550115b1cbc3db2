/*
 * Applies a linear map to each frame of cepstra together with its two neighbours.
 */
#include "speech/recognition/cepstral_map.h"

namespace speech {

MapInputs mapInputs(const std::vector<std::vector<float>>& cepstra, std::size_t frame) {
  // At either end the frame stands in for its missing neighbour. The frame must exist, so cepstra
  // cannot be empty.
  const auto& before = cepstra[frame ? frame - 1 : frame];
  const auto& after = cepstra[frame + 1 < cepstra.size() ? frame + 1 : frame];
  MapInputs inputs{1};
  for (int k = 0; k < kFrontEndCepstra; ++k) {
    inputs[1 + k] = cepstra[frame][k];
    inputs[1 + kFrontEndCepstra + k] = before[k];
    inputs[1 + 2 * kFrontEndCepstra + k] = after[k];
  }
  return inputs;
}

std::vector<std::vector<float>> mapped(const std::vector<std::vector<float>>& cepstra, const CepstralMap& map) {
  // Results go to a separate table because the next frame still needs this one's unmapped values.
  std::vector<std::vector<float>> result(cepstra.size(), std::vector<float>(kFrontEndCepstra));
  for (std::size_t t = 0; t < cepstra.size(); ++t) {
    const auto inputs = mapInputs(cepstra, t);
    for (int j = 0; j < kFrontEndCepstra; ++j) {
      float value = 0;
      for (int i = 0; i < kMapInputs; ++i) value += map[j][i] * inputs[i];
      result[t][j] = value;
    }
  }
  return result;
}

} // namespace speech
