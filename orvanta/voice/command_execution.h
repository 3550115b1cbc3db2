#pragma once
// Carrying out the record a recognized phrase matched: open, click, press keys, type, or one of
// the built-in actions bound to the ordinals 1 to 43.

#include "orvanta/commands/command_library.h"
#include "orvanta/shell/main_window.h"
#include "orvanta/voice/tool_windows.h"
#include "orvanta/voice/typing.h"
#include "orvanta/voice/voice_control.h"
#include "platform/services.h"
#include "speech/synthesizer.h"
#include "ui/dialogs.h"

namespace orvanta {

class CommandExecution {
public:
  CommandExecution(MainWindow& mainWindow, VoiceControl& control, Typing& typing, ToolWindows& tools,
                   const platform::Services& services, speech::Synthesizer& synthesizer, ui::Dialogs& dialogs)
      : main_(mainWindow), control_(control), typing_(typing), tools_(tools), services_(services),
        synthesizer_(synthesizer), dialogs_(dialogs) {}

  // Runs the current record of the library, which stands at ordinal k. True when the dispatch
  // may stop: after types 0 to 4, except a key record that pressed nothing.
  bool executeCommand(const CommandLibrary& library, int k);
  void runBuiltIn(int k);
  // True once the quit built-in ran: the program is ending and nothing more may be carried out.
  bool programEnded() const { return programEnded_; }

private:
  bool pressKeyRecord(const CommandLibrary& library);
  void askThenRequest(const char* question, platform::PowerAction action);
  void saveSnapshot();

  MainWindow& main_;
  VoiceControl& control_;
  Typing& typing_;
  ToolWindows& tools_;
  platform::Services services_;
  speech::Synthesizer& synthesizer_;
  ui::Dialogs& dialogs_;
  bool programEnded_ = false;
};

} // namespace orvanta
