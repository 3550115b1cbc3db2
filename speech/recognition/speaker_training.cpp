#include "speech/recognition/speaker_training.h"

#include "speech/audio/wav_reader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <unordered_set>

namespace speech {

const std::vector<double>& candidateWarps() {
  // Up to 1.18. A high fast voice's commands are heard better still at 1.30 (90 % accepted right
  // against 82.5 % at 1.18), but with 1.24 to 1.36 among the candidates training on one take per
  // phrase chose 1.36, and held-back takes were recognised worse (86 % against 99 % at 1.18).
  static const std::vector<double> warps = {0.82, 0.86, 0.90, 0.94, 0.97, 1.0,
                                            1.03, 1.06, 1.10, 1.14, 1.18};
  return warps;
}

// Confidence saturates near 1, where a voice's clearly heard commands are; its log-odds, the
// decoder's score of the fit, goes on rising with a better warp.
double confidenceScore(double confidence) {
  const double c = std::clamp(confidence, 1e-4, 1 - 1e-4);
  return std::log(c / (1 - c));
}

std::optional<std::vector<WarpFit>> fitsAtCandidateWarps(const std::vector<TrainingRecording>& recordings,
                                                         const std::vector<std::string>& phrases, int language,
                                                         const RecognizerSettings& settings, std::string* error) {
  std::vector<WarpFit> fits;
  for (double warp : candidateWarps()) {
    RecognizerSettings trial = settings;
    trial.profileFolder.clear();
    trial.decoder.warp = warp; // at 1 heard as an untrained speaker is, a high voice's second look included
    auto decoder = PhraseDecoder::create(trial, language, error);
    if (!decoder) return std::nullopt;
    decoder->setPhrases(phrases);
    WarpFit fit{warp, 0, 0};
    for (const auto& recording : recordings) {
      auto result = decoder->recognize(recording.audio, false);
      if (result.phrase != recording.phrase) continue;
      ++fit.right;
      fit.score += confidenceScore(result.confidence);
    }
    fits.push_back(fit);
  }
  return fits;
}

WarpFit bestFit(const std::vector<WarpFit>& fits) {
  constexpr int kMoreRightBelowOne = 2;
  auto unwarped = std::find_if(fits.begin(), fits.end(), [](const WarpFit& fit) { return fit.warp == 1.0; });
  const WarpFit one = unwarped == fits.end() ? WarpFit{1.0, -1, 0} : *unwarped;
  WarpFit best = one;
  for (const auto& fit : fits) {
    const int needed = one.right + (fit.warp < 1.0 ? kMoreRightBelowOne : 0);
    if (fit.right >= needed && (fit.right > best.right || (fit.right == best.right && fit.score > best.score)))
      best = fit;
  }
  return best;
}

std::optional<SpeakerProfile> trainSpeaker(const std::vector<TrainingRecording>& recordings,
                                           const std::vector<std::string>& phrases,
                                           int language, const RecognizerSettings& settings,
                                           std::string* error) {
  if (recordings.empty()) {
    if (error) *error = "no recordings to learn from";
    return std::nullopt;
  }
  auto fits = fitsAtCandidateWarps(recordings, phrases, language, settings, error);
  if (!fits) return std::nullopt;
  SpeakerProfile profile;
  profile.warp = bestFit(*fits).warp;
  CepstralAnalyzer analyzer(profile.warp);
  for (const auto& recording : recordings) {
    auto cepstra = analyzer.analyze(recording.audio);
    if (!cepstra.empty()) profile.templates.push_back({recording.phrase, std::move(cepstra)});
  }
  return profile;
}

std::vector<std::string> phrasesToTrainOn(const std::vector<std::string>& list,
                                          const std::vector<std::string>& unpronounceable,
                                          std::size_t count) {
  std::unordered_set<std::string> leftOut(unpronounceable.begin(), unpronounceable.end());
  std::vector<std::string> candidates;
  for (const auto& phrase : list) {
    bool blank = std::all_of(phrase.begin(), phrase.end(), [](unsigned char c) { return std::isspace(c); });
    if (blank || leftOut.count(phrase) ||
        std::find(candidates.begin(), candidates.end(), phrase) != candidates.end())
      continue;
    candidates.push_back(phrase);
  }
  if (candidates.size() <= count) return candidates;
  std::vector<std::string> chosen;
  for (std::size_t i = 0; i < count; ++i) chosen.push_back(candidates[i * candidates.size() / count]);
  return chosen;
}

bool holdsSpeech(const std::vector<int16_t>& audio) {
  // About -40 dBFS over 20 ms: a voice at the microphone, not the hiss of a quiet room.
  constexpr std::size_t kWindow = kRecognizerRate / 50;
  constexpr double kLoudEnough = 330;
  for (std::size_t at = 0; at + kWindow <= audio.size(); at += kWindow) {
    double energy = 0;
    for (std::size_t i = at; i < at + kWindow; ++i) energy += double(audio[i]) * audio[i];
    if (std::sqrt(energy / kWindow) >= kLoudEnough) return true;
  }
  return false;
}

std::vector<int16_t> recordFor(AudioSource& source, double seconds) {
  const std::size_t wanted = static_cast<std::size_t>(seconds * kRecognizerRate);
  std::mutex mutex;
  std::condition_variable full;
  std::vector<int16_t> audio;
  bool started = source.start([&](const int16_t* samples, std::size_t count) {
    std::lock_guard lock(mutex);
    if (audio.size() >= wanted) return;
    audio.insert(audio.end(), samples, samples + std::min(count, wanted - audio.size()));
    if (audio.size() >= wanted) full.notify_one();
  });
  if (!started) return {};
  {
    std::unique_lock lock(mutex);
    // A source that runs out early (a recording) ends the wait too: it stops feeding.
    full.wait_for(lock, std::chrono::duration<double>(seconds + 2.0),
                  [&] { return audio.size() >= wanted; });
  }
  source.stop();
  return audio;
}

} // namespace speech
