#pragma once
// How the recognizer hears a phrase when it is said: espeak-ng says it in a few Mandarin voices
// and a decoder of its own (never the listening recognizer's) decodes each saying against a
// phrase list. Phrases that sound alike on paper are not all heard for one another, and some
// are heard for another because of how they sound when said (a syllable drawn out, one said
// as another), which no distance between pronunciations shows.

#include "speech/recognition/phrase_decoder.h"
#include "speech/synthesis/espeak_engine.h"

#include <memory>
#include <string>
#include <vector>

namespace speech {


struct HearingVoice {
  std::string voice; // espeak-ng voice with variant
  int pitch = 50;
  int wordsPerMinute = 160;
};

// Three of the voices the phrase checker was tuned on (bench/speech/confusion_bench.cpp): the two
// that alone found most of the pairs the held-out voices confuse for the fewest flags never
// confused, and the low voice that alone hears 撤销操作 as 下一项, as two other voices do. Each voice
// adds about 200 ms to a check.
const std::vector<HearingVoice>& defaultHearingVoices();

class PhraseHearing {
public:
  // Nothing is loaded until the first hearing.
  explicit PhraseHearing(std::vector<HearingVoice> voices = defaultHearingVoices(),
                         RecognizerSettings settings = {});
  ~PhraseHearing();

  // Whether phrases can be heard: espeak-ng speaks Mandarin and the acoustic model and pinyin
  // dictionary are there. Loads the decoder and settles it on each voice the first time.
  bool ready();
  // What each voice's saying of `said` is heard as among `phrases`, in voice order; nothing
  // when not ready or when `said` has no hanzi (the voices are Mandarin).
  std::vector<Recognition> hear(const std::string& said, const std::vector<std::string>& phrases);
  // The phrases of the list other than `said` that its sayings are heard as, each once, though
  // too unsure to act on: counting only those acted on found none of the pairs that voices the
  // checker was not tuned on confuse and the pronunciations miss.
  std::vector<std::string> heardAs(const std::string& said, const std::vector<std::string>& phrases);

private:
  std::vector<int16_t> say(const std::string& text, const HearingVoice& voice);
  bool settle();

  std::vector<HearingVoice> voices_;
  RecognizerSettings settings_;
  std::unique_ptr<EspeakEngine> engine_;
  std::unique_ptr<PhraseDecoder> decoder_;
  std::vector<std::vector<float>> means_; // each voice's cepstral mean after the warm-up
  std::vector<std::string> phrases_;      // the decoder's list now
  bool tried_ = false;
};

} // namespace speech
