#include "orvanta/voice/dispatch.h"

namespace orvanta {

void Dispatch::logCommand(const std::string& text) { view_.appendLog("[" + text + "]"); }

void Dispatch::dispatchRecognition(const std::string& text) {
  dispatch(text);
  if (observer_) observer_(text);
}

void Dispatch::dispatch(const std::string& text) {
  if (execution_.programEnded()) return; // results still queued when the program quit
  if (phrases_.matches(kPausePhrase, text)) {
    control_.pauseControl();
    view_.selectCommandLine(kPausePhrase - 1);
    logCommand(text);
    return;
  }
  if (control_.isPaused()) {
    if (phrases_.matches(kContinuePhrase, text)) {
      control_.continueControl();
      view_.selectCommandLine(kContinuePhrase - 1);
      logCommand(text);
    }
    return;
  }
  if (view_.digitDictationOn()) {
    for (const auto& line : view_.commandLines()) {
      if (line == text) {
        typing_.typeWhenUnmatched(text);
        break;
      }
    }
    return;
  }
  if (view_.mode() == Mode::Typing) {
    if (phrases_.matches(kVoiceControlPhrase, text)) {
      view_.setMode(Mode::Control);
      view_.selectCommandLine(kVoiceControlPhrase - 1);
      logCommand(text);
    } else if (phrases_.matches(kMixedModePhrase, text)) {
      view_.setMode(Mode::Mixed);
      view_.selectCommandLine(kMixedModePhrase - 1);
      logCommand(text);
    } else if (phrases_.matches(kStopPhrase, text)) {
      logCommand(text);
      control_.stopControl();
    } else if (view_.chatRelayOn()) {
      if (phrases_.matches(kChatSendPhrase, text)) typing_.clickChatSend();
      else typing_.relayToChat(text);
    } else {
      typing_.typeInTypingMode(text);
    }
    return;
  }
  runCommands(text);
}

void Dispatch::runCommands(const std::string& text) {
  bool matched = false;
  for (int k = 1; k <= library_.recordCount(); ++k) {
    if (!phrases_.matches(k, text)) continue;
    matched = true;
    logCommand(text);
    library_.goTo(k);
    view_.selectCommandLine(k - 1);
    if (execution_.executeCommand(library_, k) || execution_.programEnded()) return;
  }
  if (matched) return;
  if (view_.mode() == Mode::Mixed) {
    if (view_.chatRelayOn()) typing_.relayToChat(text);
    else typing_.typeWhenUnmatched(text);
  }
}

} // namespace orvanta
