#pragma once
// Carrying out the record a recognized phrase matched: open, click, press keys, type, or one of
// the built-in actions bound to the ordinals 1 to 43.

#include "orvanta/commands/command_library.h"
#include "orvanta/voice/main_view.h"
#include "orvanta/voice/tool_window.h"
#include "orvanta/voice/typing.h"
#include "orvanta/voice/voice_control.h"
#include "orvanta/voice/window_commands.h"
#include "platform/services.h"
#include "speech/synthesizer.h"
#include "ui/dialogs.h"

#include <functional>
#include <map>

namespace orvanta {

class CommandExecution {
public:
  CommandExecution(WindowCommands& window, MainView& view, VoiceControl& control, Typing& typing,
                   const platform::Services& services, speech::Synthesizer& synthesizer, ui::Dialogs& dialogs)
      : window_(window), view_(view), control_(control), typing_(typing), services_(services),
        synthesizer_(synthesizer), dialogs_(dialogs) {}

  // The built-in action k does what a menu item does: opens its window, or runs its command.
  void setBuiltInWindow(int k, ToolWindow& window) { setBuiltIn(k, [&window] { window.open(); }); }
  void setBuiltIn(int k, std::function<void()> command) { menuCommands_[k] = std::move(command); }

  // Runs the current record of the library, which stands at ordinal k. True when the dispatch
  // may stop: after types 0 to 4, except a key record that pressed nothing.
  bool executeCommand(const CommandLibrary& library, int k);
  void runBuiltIn(int k);
  // True once the quit built-in ran: the program is ending and nothing more may be carried out.
  bool programEnded() const { return programEnded_; }

private:
  bool clickRecord(const CommandLibrary& library);
  bool pressKeyRecord(const CommandLibrary& library);
  void askThenRequest(const char* question, platform::PowerAction action);
  void saveSnapshot();

  WindowCommands& window_;
  MainView& view_;
  VoiceControl& control_;
  Typing& typing_;
  platform::Services services_;
  speech::Synthesizer& synthesizer_;
  ui::Dialogs& dialogs_;
  std::map<int, std::function<void()>> menuCommands_;
  bool programEnded_ = false;
};

} // namespace orvanta
