#include "orvanta/voice/dispatch.h"

namespace orvanta {

void Dispatch::logCommand(const std::string& text) {
  window_.get<ui::EditBox>("编辑框1").append("[" + text + "]\r\n");
}

void Dispatch::selectLine(int line) { window_.get<ui::ListBox>("列表框1").select(line); }

bool Dispatch::checked(const char* name) const { return window_.get<ui::CheckBox>(name).isChecked(); }

void Dispatch::selectMode(const char* name) { window_.get<ui::CheckBox>(name).setChecked(true); }

void Dispatch::dispatchRecognition(const std::string& text) {
  if (execution_.programEnded()) return; // results still queued when the program quit
  if (phrases_.matches(kPausePhrase, text)) {
    control_.pauseControl();
    selectLine(kPausePhrase - 1);
    logCommand(text);
    return;
  }
  if (control_.isPaused()) {
    if (phrases_.matches(kContinuePhrase, text)) {
      control_.continueControl();
      selectLine(kContinuePhrase - 1);
      logCommand(text);
    }
    return;
  }
  if (checked("专录数字选择框")) {
    const auto& lines = window_.get<ui::ListBox>("列表框1").items();
    for (const auto& line : lines) {
      if (line == text) {
        typing_.typeWhenUnmatched(text);
        break;
      }
    }
    return;
  }
  if (checked("语音打字单选框")) {
    if (phrases_.matches(kVoiceControlPhrase, text)) {
      selectMode("语音控制单选框");
      selectLine(kVoiceControlPhrase - 1);
      logCommand(text);
    } else if (phrases_.matches(kMixedModePhrase, text)) {
      selectMode("混合模式单选框");
      selectLine(kMixedModePhrase - 1);
      logCommand(text);
    } else if (phrases_.matches(kStopPhrase, text)) {
      logCommand(text);
      control_.stopControl();
    } else if (checked("ＱＱ聊天选择框")) {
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
    selectLine(k - 1);
    if (execution_.executeCommand(library_, k) || execution_.programEnded()) return;
  }
  if (matched) return;
  if (checked("混合模式单选框")) {
    if (checked("ＱＱ聊天选择框")) typing_.relayToChat(text);
    else typing_.typeWhenUnmatched(text);
  }
}

} // namespace orvanta
