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
