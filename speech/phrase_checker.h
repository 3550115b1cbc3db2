#pragma once
// Whether a command phrase will work by voice, judged with the recognizer's own pronunciations
// before the phrase is stored: the words of it the recognizer cannot say, and the phrases in use
// that it sounds so much like that the one may be heard for the other.

#include <memory>
#include <string>
#include <vector>

namespace speech {

struct SoundAlike {
  std::string phrase;
  double distance = 0; // 0 sounds the same, about 1 for each phone that tells them apart
};

struct PhraseCheck {
  std::vector<std::string> unsayableWords; // in phrase order
  std::vector<SoundAlike> soundsLike;      // the phrases in use too close to it, closest first
};

class PhraseChecker {
public:
  virtual ~PhraseChecker() = default;
  // The phrase against the phrases in use; one equal to it sounds the same. Finds nothing to
  // say when the recognizer's pronunciations are not installed.
  virtual PhraseCheck check(const std::string& phrase, const std::vector<std::string>& inUse) = 0;
  // Lets go of the pronunciations the checks read (some megabytes); the next check reads them again.
  virtual void release() = 0;
};

// The checker of the recognizer this build uses; it reads its pronunciations at the first check.
std::unique_ptr<PhraseChecker> createPhraseChecker();

} // namespace speech
