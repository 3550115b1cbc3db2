#pragma once
// espeak-ng synthesizing into memory. The library keeps process-wide state, so all engines share
// one initialization and one lock; each engine is meant to be used from one thread of its own.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace speech {

struct EspeakVoice {
  std::string name;       // e.g. "English_(Great_Britain)"
  std::string identifier; // e.g. "gmw/en"; selects the voice
};

class EspeakEngine {
public:
  EspeakEngine();
  EspeakEngine(const EspeakEngine&) = delete;
  EspeakEngine& operator=(const EspeakEngine&) = delete;

  // 0 when espeak-ng or its data is missing; nothing can be spoken then.
  int sampleRate() const { return sampleRate_; }
  std::vector<EspeakVoice> voices() const;

  // Returns false to abort the synthesis.
  using Sink = std::function<bool(std::span<const int16_t> samples)>;
  // Speaks the UTF-8 text with the voice (an identifier, or a name with a variant such as
  // "cmn-latn-pinyin+f3") at the rate in words per minute, the volume 0..100 and the pitch
  // 0..99, handing each piece of audio to the sink as soon as it is made. False when the
  // synthesis was aborted or failed.
  bool synthesize(const std::string& voice, int wordsPerMinute, int volume, std::string_view text,
                  const Sink& sink, int pitch = 50);

private:
  int sampleRate_ = 0;
};

} // namespace speech
