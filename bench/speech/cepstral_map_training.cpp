// Learns a map of speech/recognition/cepstral_map.h: espeak-ng says sentences that are none of
// the measured sets in five voices that are none of the measured speakers; each rendering is
// heard as it is and through the poor channels of the map, and each clean frame's cepstra are
// fitted by least squares on the poor channel's frame and its neighbours'. Prints the fit's
// error against no map, and the table.
// "cepstral_map_training narrowband": a telephone line, a GSM call and low-bitrate Opus;
// "cepstral_map_training clipped": clipped at 12 dB over a quarter of full scale and at 26 dB
// over nine tenths, either side of the measured 20 dB.

#include "speech/recognition/cepstral_map.h"
#include "speech/recognition/sphinx_decoder.h"
#include "tests/speech/poor_channels.h"
#include "tests/speech/spoken_audio.h"

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

using namespace speech;
using testing_support::Speaker;

const std::vector<std::string> kSentences = {
    "the birch canoe slid on the smooth planks", "glue the sheet to the dark blue background",
    "it is easy to tell the depth of a well", "these days a chicken leg is a rare dish",
    "rice is often served in round bowls", "the juice of lemons makes fine punch",
    "the box was thrown beside the parked truck", "the hogs were fed chopped corn and garbage",
    "four hours of steady work faced us", "a large size in stockings is hard to sell",
    "the boy was there when the sun rose", "a rod is used to catch pink salmon",
    "the source of the huge river is the clear spring", "kick the ball straight and follow through",
    "help the woman get back to her feet", "a pot of tea helps to pass the evening",
    "smoky fires lack flame and heat", "the soft cushion broke the man's fall",
    "the salt breeze came across from the sea", "the girl at the booth sold fifty bonds",
    "the small pup gnawed a hole in the sock", "the fish twisted and turned on the bent hook",
    "press the pants and sew a button on the vest", "the swan dive was far short of perfect",
    "the beauty of the view stunned the young boy", "two blue fish swam in the tank",
    "her purse was full of useless trash", "the colt reared and threw the tall rider",
    "it snowed rained and hailed the same morning", "read verse out loud for pleasure",
    "hoist the load to your left shoulder", "take the winding path to reach the lake",
    "note closely the size of the gas tank", "wipe the grease off his dirty face",
    "mend the coat before you go out", "the wrist was badly strained and hung limp",
    "the stray cat gave birth to kittens", "the young girl gave no clear response",
    "the meal was cooked before the bell rang", "what joy there is in living",
};
const std::vector<Speaker> kVoices = {
    {"en-us", 150, 40}, {"en+f2", 180, 60}, {"en+m1", 140, 35}, {"en", 170, 55}, {"en+f4", 160, 80}};


// x = A^-1 b by Gaussian elimination with partial pivoting (A is small and well conditioned).
std::vector<double> solved(std::vector<std::vector<double>> a, std::vector<double> b) {
  const std::size_t n = b.size();
  for (std::size_t c = 0; c < n; ++c) {
    std::size_t pivot = c;
    for (std::size_t r = c + 1; r < n; ++r)
      if (std::abs(a[r][c]) > std::abs(a[pivot][c])) pivot = r;
    std::swap(a[c], a[pivot]);
    std::swap(b[c], b[pivot]);
    for (std::size_t r = c + 1; r < n; ++r) {
      const double factor = a[r][c] / a[c][c];
      for (std::size_t k = c; k < n; ++k) a[r][k] -= factor * a[c][k];
      b[r] -= factor * b[c];
    }
  }
  std::vector<double> x(n);
  for (std::size_t i = n; i-- > 0;) {
    double v = b[i];
    for (std::size_t k = i + 1; k < n; ++k) v -= a[i][k] * x[k];
    x[i] = v / a[i][i];
  }
  return x;
}

} // namespace

int main(int argc, char** argv) {
  using Channel = std::function<testing_support::Samples(const testing_support::Samples&)>;
  const std::string map = argc > 1 ? argv[1] : "";
  std::vector<Channel> channels;
  if (map == "narrowband")
    channels = {testing_support::telephone, testing_support::gsmCall, testing_support::lowBitrateOpus};
  else if (map == "clipped")
    channels = {[](const auto& s) { return testing_support::clipped(s, 12, 0.25); },
                [](const auto& s) { return testing_support::clipped(s, 26, 0.9); }};
  else {
    std::fprintf(stderr, "usage: cepstral_map_training narrowband|clipped\n");
    return 2;
  }
  std::string error;
  auto decoder = SphinxDecoder::create({}, &error);
  if (!decoder) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::vector<std::vector<double>> xx(kMapInputs, std::vector<double>(kMapInputs));
  std::vector<std::vector<double>> xy(kFrontEndCepstra, std::vector<double>(kMapInputs));
  std::vector<double> yy(kFrontEndCepstra), unmapped(kFrontEndCepstra);
  double frames = 0;
  for (const auto& voice : kVoices)
    for (const auto& text : kSentences) {
      const auto clean = testing_support::padded(testing_support::speak(text, voice));
      const auto good = decoder->cepstra(clean, 1.0);
      for (const auto& channel : channels) {
        auto poor = decoder->cepstra(channel(clean), 1.0);
        const std::size_t n = std::min(good.size(), poor.size());
        poor.resize(n);
        for (std::size_t t = 0; t < n; ++t) {
          const auto inputs = mapInputs(poor, t);
          const std::vector<double> x(inputs.begin(), inputs.end());
          for (int i = 0; i < kMapInputs; ++i) {
            for (int j = 0; j < kMapInputs; ++j) xx[i][j] += x[i] * x[j];
            for (int j = 0; j < kFrontEndCepstra; ++j) xy[j][i] += x[i] * good[t][j];
          }
          for (int j = 0; j < kFrontEndCepstra; ++j) {
            yy[j] += double(good[t][j]) * good[t][j];
            unmapped[j] += std::pow(poor[t][j] - good[t][j], 2);
          }
          ++frames;
        }
      }
    }
  std::printf("%.0f frames; rms error per cepstrum, unmapped -> mapped:\n", frames);
  std::vector<std::vector<double>> rows;
  for (int j = 0; j < kFrontEndCepstra; ++j) {
    rows.push_back(solved(xx, xy[j]));
    double error2 = yy[j]; // |y - Xw|^2 = y.y - 2 w.X'y + w.X'X.w
    for (int i = 0; i < kMapInputs; ++i) {
      error2 -= 2 * rows[j][i] * xy[j][i];
      for (int k = 0; k < kMapInputs; ++k) error2 += rows[j][i] * xx[i][k] * rows[j][k];
    }
    std::printf("  c%d %.2f -> %.2f\n", j, std::sqrt(unmapped[j] / frames), std::sqrt(std::max(0.0, error2) / frames));
  }
  std::printf("\nconst CepstralMap k%sMap = {{\n", map == "clipped" ? "Clipped" : "Narrowband");
  for (const auto& row : rows) {
    std::printf("    {");
    for (int i = 0; i < kMapInputs; ++i) std::printf("%s%.5g", i == 0 ? "" : i % 10 ? ", " : ",\n     ", row[i]);
    std::printf("},\n");
  }
  std::printf("}};\n");
  return 0;
}
