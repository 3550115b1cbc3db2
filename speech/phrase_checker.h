#pragma once
// Whether a command phrase will work by voice, judged before the phrase is stored with the
// recognizer's own pronunciations and decoder: the words of it the recognizer cannot say, and
// the phrases in use that it sounds so much like that the one may be heard for the other.

#include <memory>
#include <string>
#include <vector>

namespace speech {

struct SoundAlike {
  std::string phrase;
  double distance = 0; // 0 sounds the same, about 1 for each phone that tells them apart
  // Said by the synthesizer, the phrase checked was heard as this one; false when only their
  // pronunciations are too close.
  bool heard = false;
};

struct PhraseCheck {
  std::vector<std::string> unsayableWords; // in phrase order
  std::vector<SoundAlike> soundsLike;      // the phrases in use too close to it: heard first, then closest
};

class PhraseChecker {
public:
  virtual ~PhraseChecker() = default;
  // The phrase against the phrases in use; one equal to it sounds the same. Finds nothing to
  // say when the recognizer's pronunciations are not installed, and only what the
  // pronunciations show when the synthesizer or the acoustic model is not.
  virtual PhraseCheck check(const std::string& phrase, const std::vector<std::string>& inUse) = 0;
  // Starts loading what the checks use in the background (a few seconds), so that the first
  // check of a window that is about to check phrases waits for less of it or none.
  virtual void prepare() = 0;
  // Lets go of the pronunciations and the decoder the checks use (some megabytes); the next
  // check loads them again.
  virtual void release() = 0;
};

// The checker of the recognizer this build uses; it loads what it needs at the first check.
std::unique_ptr<PhraseChecker> createPhraseChecker();

} // namespace speech
