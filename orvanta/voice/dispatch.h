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

  // Does what the phrase means now; returns what was done, in a few words for the user.
  std::string dispatchRecognition(const std::string& text);
  // What dispatching the phrase now would do, without doing it.
  std::string whatWouldRun(const std::string& text);

  // Told of every phrase after it has been dispatched (the program's trace).
  void setObserver(std::function<void(const std::string& text)> observer) { observer_ = std::move(observer); }

private:
  std::string act(const std::string& text, bool run);
  std::string actWhileTyping(const std::string& text, bool run);
  void logCommand(const std::string& text);
  std::string runCommands(const std::string& text, bool run);

  MainView& view_;
  const PhraseList& phrases_;
  CommandLibrary& library_;
  VoiceControl& control_;
  Typing& typing_;
  CommandExecution& execution_;
  std::function<void(const std::string& text)> observer_;
};

} // namespace orvanta
