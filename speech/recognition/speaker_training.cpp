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
  static const std::vector<double> warps = {0.82, 0.86, 0.90, 0.94, 0.97, 1.0,
                                            1.03, 1.06, 1.10, 1.14, 1.18};
  return warps;
}

std::optional<SpeakerProfile> trainSpeaker(const std::vector<TrainingRecording>& recordings,
                                           const std::vector<std::string>& phrases,
                                           int language, const RecognizerSettings& settings,
                                           std::string* error) {
  if (recordings.empty()) {
    if (error) *error = "no recordings to learn from";
    return std::nullopt;
  }
  SpeakerProfile profile;
  // The best warp recognises the most recordings, and among equals the most confidently.
  int bestCorrect = -1;
  double bestConfidence = 0;
  for (double warp : candidateWarps()) {
    RecognizerSettings trial = settings;
    trial.profileFolder.clear();
    trial.decoder.warp = warp;
    auto decoder = PhraseDecoder::create(trial, language, error);
    if (!decoder) return std::nullopt;
    decoder->setPhrases(phrases);
    int correct = 0;
    double confidence = 0;
    for (const auto& recording : recordings) {
      auto result = decoder->recognize(recording.audio, false);
      if (result.phrase != recording.phrase) continue;
      ++correct;
      confidence += result.confidence;
    }
    if (correct > bestCorrect || (correct == bestCorrect && confidence > bestConfidence)) {
      bestCorrect = correct;
      bestConfidence = confidence;
      profile.warp = warp;
    }
  }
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
