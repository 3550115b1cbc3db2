#pragma once
// Recordings of a speaker compared directly with what they say: mel cepstra of the voiced
// part of each recording, aligned by dynamic time warping. One recording of a phrase is
// enough to recognise the same speaker saying it again, whatever the acoustic model thinks.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct fe_s;

namespace speech {

constexpr std::size_t kCepstra = 12; // c1..c12; c0 (loudness) only finds the voiced part
using CepstralFrame = std::array<float, kCepstra>;
using Cepstra = std::vector<CepstralFrame>;

// Mel cepstra as the acoustic model computes them, at a chosen frequency warp.
class CepstralAnalyzer {
public:
  explicit CepstralAnalyzer(double warp = 1.0);
  ~CepstralAnalyzer();
  CepstralAnalyzer(const CepstralAnalyzer&) = delete;
  CepstralAnalyzer& operator=(const CepstralAnalyzer&) = delete;

  // The voiced frames of 16 kHz mono audio, mean-normalised; empty for silence.
  Cepstra analyze(const std::vector<int16_t>& audio);

private:
  fe_s* fe_;
};

// Mean distance per step of the best alignment of the two; lower is closer.
double dtwDistance(const Cepstra& a, const Cepstra& b);

struct VoiceTemplate {
  std::string phrase;
  Cepstra cepstra;
};

// The phrase whose templates come closest to the utterance, and how far the closest template
// of any other phrase is. Nullopt without templates or for an empty utterance.
struct TemplateMatch {
  std::string phrase;
  double distance = 0;
  double nextDistance = 0;
};
std::optional<TemplateMatch> closestTemplate(const std::vector<VoiceTemplate>& templates,
                                             const Cepstra& utterance);

} // namespace speech
