#pragma once
// What the command editor tells the user about how a phrase will be heard before it is saved.

#include "speech/phrase_checker.h"

#include <string>

namespace orvanta {

// The warning for what the check found, ending in the question whether to save all the same;
// empty when it found nothing.
std::string phraseSoundWarning(const std::string& phrase, const speech::PhraseCheck& found);

} // namespace orvanta
