#pragma once
// The state the whole program shares, created before the main window and kept to the end.

#include "orvanta/commands/command_library.h"
#include "orvanta/commands/phrase_list.h"
#include "platform/system_volume.h"
#include "speech/synthesizer.h"

#include <string>
#include <vector>

namespace orvanta {

struct ProgramState {
  explicit ProgramState(speech::Synthesizer& synth) : synthesizer(synth) {}

  speech::Synthesizer& synthesizer;
  PhraseList phrases;
  CommandLibrary library;
  std::vector<std::string> voices; // descriptions, in the synthesizer's order
  int preferredChineseVoice = 0;   // 1-based position in voices; 0: none found
  platform::VolumeLevels volumePair;
};

} // namespace orvanta
