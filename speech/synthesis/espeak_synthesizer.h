#pragma once
// The synthesizer on espeak-ng: speech is made on an engine thread of its own, sentence by
// sentence, and played through a Playback (PulseAudio, or a null output without a server).

#include "speech/audio/playback.h"
#include "speech/synthesizer.h"

#include <memory>

namespace speech {

std::unique_ptr<Synthesizer> createSynthesizer(PlaybackFactory openPlayback = openDefaultPlayback);

} // namespace speech
