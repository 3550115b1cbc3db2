#pragma once
// The phrase check that also listens: besides the phrases whose pronunciations are too close,
// the phrases in use that a saying of the new phrase is heard as. The other way round (a
// phrase in use now heard as the new one) is left to the check of a whole library: the phrases
// in use so heard stand 6th to 20th closest in pronunciation to the new one on the shipped
// library, and saying that many costs seconds (bench/speech/confusion_bench.cpp).

#include "speech/hearing/phrase_hearing.h"
#include "speech/pronunciation/phrase_sound_check.h"

#include <string>
#include <vector>

namespace speech {

class ListeningCheck {
public:
  explicit ListeningCheck(std::vector<HearingVoice> voices = defaultHearingVoices());

  PhraseCheck check(const std::string& phrase, const std::vector<std::string>& inUse);
  // Every pair of the list where a saying of the first was heard as the second (both ways),
  // but for phrases said the same.
  std::vector<PhrasePair> heardPairs(const std::vector<std::string>& phrases);

  PhraseSoundCheck& sounds() { return sounds_; }
  PhraseHearing& hearing() { return hearing_; }

private:
  PhraseSoundCheck sounds_;
  PhraseHearing hearing_;
};

} // namespace speech
