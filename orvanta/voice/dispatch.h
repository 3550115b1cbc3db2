#pragma once
// What a recognized phrase means right now: pause or continue, a dictated number, a mode
// switch or text in voice typing, or a command of the library (typed when nothing matches in
// mixed mode).

#include "orvanta/commands/command_library.h"
#include "orvanta/commands/phrase_list.h"
#include "orvanta/voice/command_execution.h"
#include "orvanta/voice/typing.h"
#include "orvanta/voice/voice_control.h"
#include "ui/window.h"

#include <string>

namespace orvanta {

// Positions of the phrase list with a fixed meaning.
enum PhraseElement : int {
  kVoiceControlPhrase = 4,
  kMixedModePhrase = 5,
  kPausePhrase = 6,
  kContinuePhrase = 7,
  kStopPhrase = 8,
  kChatSendPhrase = 43,
};

class Dispatch {
public:
  Dispatch(ui::Window& mainWindow, const PhraseList& phrases, CommandLibrary& library, VoiceControl& control,
           Typing& typing, CommandExecution& execution)
      : window_(mainWindow), phrases_(phrases), library_(library), control_(control), typing_(typing),
        execution_(execution) {}

  void dispatchRecognition(const std::string& text);

private:
  void logCommand(const std::string& text);
  void selectLine(int line);
  bool checked(const char* name) const;
  void selectMode(const char* name);
  void runCommands(const std::string& text);

  ui::Window& window_;
  const PhraseList& phrases_;
  CommandLibrary& library_;
  VoiceControl& control_;
  Typing& typing_;
  CommandExecution& execution_;
};

} // namespace orvanta
