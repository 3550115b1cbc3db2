/*
 * Turns 16 kHz recordings into sequences of cepstral frames through the sphinxbase front end and
 * ranks stored phrases by how well their sequences line up with an utterance. Audio goes through
 * an analyzer first; the distance functions work on its output alone and keep no state. Templates
 * and utterance are comparable only when their frames were made with the same front-end settings.
 * Each analyzer owns one front end, whose utterance state changes during an analysis, so calls on
 * the same analyzer must not overlap.
 */
#include "speech/recognition/voice_templates.h"

#include <sphinxbase/cmd_ln.h>
#include <sphinxbase/err.h>
#include <sphinxbase/fe.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace speech {
namespace {

// Voiced frames are those within this much log energy (c0) of the loudest frame.
constexpr float kVoicedRange = 10.0f;

fe_t* makeFrontEnd(double warp) {
  err_set_logfp(nullptr); // the front end would print its whole configuration
  char warpText[32];
  std::snprintf(warpText, sizeof warpText, "%.4f", warp);
  // The en-us model's own front-end settings, so that templates and decoder hear alike.
  std::vector<std::string> args = {"orvanta", "-lowerf", "130", "-upperf", "6800",
                                   "-nfilt", "25", "-transform", "dct", "-lifter", "22",
                                   "-remove_silence", "no", "-dither", "no"};
  if (warp != 1.0)
    args.insert(args.end(), {"-warp_type", "inverse_linear", "-warp_params", warpText});
  // The pointers are taken only after the last insertion, since growing args may move its strings
  // and leave earlier pointers dangling.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  cmd_ln_t* config =
      cmd_ln_parse_r(nullptr, fe_get_args(), static_cast<int32>(argv.size()), argv.data(), FALSE);
  if (!config) return nullptr;
  fe_t* fe = fe_init_auto_r(config);
  // The front end keeps its own reference to the configuration, so only this function's reference
  // is dropped here.
  cmd_ln_free_r(config);
  return fe;
}

float frameDistance(const CepstralFrame& a, const CepstralFrame& b) {
  float sum = 0;
  for (std::size_t i = 0; i < kCepstra; ++i) {
    float d = a[i] - b[i];
    sum += d * d;
  }
  return std::sqrt(sum);
}

} // namespace

CepstralAnalyzer::CepstralAnalyzer(double warp) : fe_(makeFrontEnd(warp)) {}

CepstralAnalyzer::~CepstralAnalyzer() {
  if (fe_) fe_free(fe_);
}

Cepstra CepstralAnalyzer::analyze(const std::vector<int16_t>& audio) {
  if (!fe_ || audio.empty()) return {};
  const int width = fe_get_output_size(fe_);
  // One row per 160 samples (10 ms) plus four spare: one second, 16000 samples, gets 104 rows.
  int32 capacity = static_cast<int32>(audio.size() / 160 + 4);
  std::vector<mfcc_t> storage(static_cast<std::size_t>(capacity) * static_cast<std::size_t>(width));
  std::vector<mfcc_t*> rows(static_cast<std::size_t>(capacity));
  for (int32 i = 0; i < capacity; ++i) rows[static_cast<std::size_t>(i)] = &storage[static_cast<std::size_t>(i * width)];

  fe_start_utt(fe_);
  const int16* samples = audio.data();
  std::size_t remaining = audio.size();
  int32 frames = capacity;
  // frames goes in as the number of rows available and comes back as the number written, which is
  // also the index of the row for the flushed frame.
  fe_process_frames(fe_, &samples, &remaining, rows.data(), &frames, nullptr);
  int32 last = 0; // the capacity leaves room for the frame that ending the utterance flushes
  fe_end_utt(fe_, rows[static_cast<std::size_t>(frames)], &last);
  const std::size_t total = static_cast<std::size_t>(frames + last);
  if (total == 0) return {};

  float loudest = -std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < total; ++i) loudest = std::max(loudest, static_cast<float>(rows[i][0]));
  // Only the two ends are trimmed, so a quiet gap inside a phrase stays. With a loudest c0 of 12,
  // frames below 2 are cut from either end. The loudest frame itself passes the test, which keeps
  // the range from becoming empty.
  std::size_t first = 0, end = total;
  while (first < end && rows[first][0] < loudest - kVoicedRange) ++first;
  while (end > first && rows[end - 1][0] < loudest - kVoicedRange) --end;

  Cepstra result;
  CepstralFrame mean{};
  for (std::size_t i = first; i < end; ++i) {
    CepstralFrame frame;
    // The offset of one skips c0, so loudness has no part in the distances.
    for (std::size_t k = 0; k < kCepstra; ++k) frame[k] = static_cast<float>(rows[i][k + 1]);
    for (std::size_t k = 0; k < kCepstra; ++k) mean[k] += frame[k];
    result.push_back(frame);
  }
  // Until this division mean holds sums. Subtracting the average removes a constant offset in each
  // coefficient, such as a fixed microphone colouring.
  for (auto& frame : result)
    for (std::size_t k = 0; k < kCepstra; ++k) frame[k] -= mean[k] / static_cast<float>(result.size());
  return result;
}

double dtwDistance(const Cepstra& a, const Cepstra& b) {
  if (a.empty() || b.empty()) return std::numeric_limits<double>::infinity();
  const std::size_t n = a.size(), m = b.size();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  // cost and path length of the best alignment ending at (i, j), two rows at a time
  std::vector<float> cost(m, kInf), previousCost(m, kInf);
  std::vector<int> steps(m, 0), previousSteps(m, 0);
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < m; ++j) {
      float d = frameDistance(a[i], b[j]);
      if (i == 0 && j == 0) {
        cost[j] = d;
        steps[j] = 1;
        continue;
      }
      // A cell is reached from the previous row, the previous column or both. The strict
      // comparison keeps the first candidate on a tie, so the diagonal wins only when it is
      // cheaper.
      float best = kInf;
      int bestSteps = 0;
      auto consider = [&](float c, int s) {
        if (c < best) {
          best = c;
          bestSteps = s;
        }
      };
      if (i > 0) consider(previousCost[j], previousSteps[j]);
      if (j > 0) consider(cost[j - 1], steps[j - 1]);
      if (i > 0 && j > 0) consider(previousCost[j - 1], previousSteps[j - 1]);
      cost[j] = best + d;
      steps[j] = bestSteps + 1;
    }
    std::swap(cost, previousCost);
    std::swap(steps, previousSteps);
  }
  // The last swap left the final row in previousCost. The path is chosen by total cost and
  // averaged afterwards: a total of 12 over 4 steps gives 3.
  return previousCost[m - 1] / previousSteps[m - 1];
}

std::optional<TemplateMatch> closestTemplate(const std::vector<VoiceTemplate>& templates,
                                             const Cepstra& utterance) {
  if (templates.empty() || utterance.empty()) return std::nullopt;
  std::vector<std::pair<double, const std::string*>> distances;
  for (const auto& t : templates) distances.emplace_back(dtwDistance(t.cepstra, utterance), &t.phrase);
  // Pairs sort by distance first; a template without frames has infinite distance and goes to the
  // back.
  std::sort(distances.begin(), distances.end());
  TemplateMatch result{*distances.front().second, distances.front().first,
                       std::numeric_limits<double>::infinity()};
  // Further recordings of the winning phrase are passed over: with "open" at 2.1 and 2.4 and
  // "close" at 3.0, nextDistance is 3.0. It stays infinite when no other phrase has a template.
  for (const auto& [distance, phrase] : distances)
    if (*phrase != result.phrase) {
      result.nextDistance = distance;
      break;
    }
  return result;
}

} // namespace speech
