#pragma once
// Adapting recognition to one speaker from recordings of them saying known phrases: the
// frequency warp (vocal tract length) under which the acoustic model recognises them best,
// and a voice template per recording, consulted as a second opinion when they speak.

#include "speech/audio/capture.h"
#include "speech/recognition/phrase_decoder.h"
#include "speech/recognition/speaker_profile.h"

#include <optional>
#include <string>
#include <vector>

namespace speech {

struct TrainingRecording {
  std::string phrase;
  std::vector<int16_t> audio; // 16 kHz mono
};

// The warps tried, narrow to wide vocal tract.
const std::vector<double>& candidateWarps();

// The log-odds of a confidence, clamped: how well a phrase fits, without saturating near 1.
double confidenceScore(double confidence);

// How recordings fare at one warp: how many are recognised as their phrases, and the summed
// confidenceScore of those.
struct WarpFit {
  double warp = 1.0;
  int right = 0;
  double score = 0;
};

// The fit at each candidate warp, one trial decoder at a time. Nullopt, with the reason in
// `error`, when the engine is missing.
std::optional<std::vector<WarpFit>> fitsAtCandidateWarps(const std::vector<TrainingRecording>& recordings,
                                                         const std::vector<std::string>& phrases, int language,
                                                         const RecognizerSettings& settings, std::string* error);
// The warp to hear the speaker at: of those recognising at least as many recordings as 1 (1
// heard as an untrained speaker is, a high voice's second look included), the one recognising
// most, among equals the one with the highest score. A warp below 1 must recognise two more
// than 1 does: every phrase fits better there, short remarks forced onto phrases too. On ten
// takes espeak-ng's Mandarin voice took 0.82 and more remarks for commands; a high English
// voice took 0.86, where it was heard right in 32 of its 40 commands against 37 at 1.
WarpFit bestFit(const std::vector<WarpFit>& fits);

// Learns a profile from the recordings; `phrases` is the list the speaker will use, so the
// warp is chosen to tell these phrases apart. Nullopt, with the reason in `error`, when the
// engine is missing or there is nothing to learn from.
std::optional<SpeakerProfile> trainSpeaker(const std::vector<TrainingRecording>& recordings,
                                           const std::vector<std::string>& phrases,
                                           int language, const RecognizerSettings& settings,
                                           std::string* error);

// The phrases of `list` a training asks for: up to `count` distinct ones that can be said,
// spread evenly over the list so that they cover its words and sounds.
std::vector<std::string> phrasesToTrainOn(const std::vector<std::string>& list,
                                          const std::vector<std::string>& unpronounceable,
                                          std::size_t count);

// Whether a take holds anything louder than a quiet room.
bool holdsSpeech(const std::vector<int16_t>& audio);

// Records from the source for that long (blocking); empty when the source does not start.
std::vector<int16_t> recordFor(AudioSource& source, double seconds);

} // namespace speech
