#pragma once
// The synthesizer on espeak-ng: speech is made on an engine thread of its own, sentence by
// sentence, and played through the output openPlayback gives. When that gives none (no audio
// server), a null output stands in and the next speech asks again.

#include "speech/audio/playback.h"
#include "speech/synthesizer.h"

#include <memory>

namespace speech {

std::unique_ptr<Synthesizer> createSynthesizer(PlaybackFactory openPlayback);

} // namespace speech
