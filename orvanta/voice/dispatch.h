#pragma once
// What a recognized phrase means right now: pause or continue, a dictated number, a mode
// switch or text in voice typing, or a command of the library (typed when nothing matches in
// mixed mode).

#include "orvanta/commands/command_library.h"
#include "orvanta/commands/phrase_list.h"
#include "orvanta/voice/command_execution.h"
#include "orvanta/voice/main_view.h"
#include "orvanta/voice/typing.h"
#include "orvanta/voice/voice_control.h"
#include <functional>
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
  Dispatch(MainView& view, const PhraseList& phrases, CommandLibrary& library, VoiceControl& control,
           Typing& typing, CommandExecution& execution)
      : view_(view), phrases_(phrases), library_(library), control_(control), typing_(typing),
        execution_(execution) {}

  void dispatchRecognition(const std::string& text);

  // Told of every phrase after it has been dispatched (the program's trace).
  void setObserver(std::function<void(const std::string& text)> observer) { observer_ = std::move(observer); }

private:
  void dispatch(const std::string& text);
  void logCommand(const std::string& text);
  void runCommands(const std::string& text);

  MainView& view_;
  const PhraseList& phrases_;
  CommandLibrary& library_;
  VoiceControl& control_;
  Typing& typing_;
  CommandExecution& execution_;
  std::function<void(const std::string& text)> observer_;
};

} // namespace orvanta
