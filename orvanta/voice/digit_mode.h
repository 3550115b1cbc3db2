#pragma once
// Digit dictation mode: while the main window's "专录数字" box is ticked, the recognizer listens
// for the numbers of a range the user sets, instead of the commands of the library.

#include "orvanta/commands/command_library.h"
#include "orvanta/commands/phrase_list.h"
#include "orvanta/settings/settings_file.h"
#include "orvanta/voice/main_view.h"
#include "orvanta/voice/tool_window.h"
#include "ui/dialogs.h"

#include <filesystem>

namespace orvanta {

class DigitMode {
public:
  // rangeWindow asks for the range and stores it in the settings; it returns once it is closed.
  DigitMode(MainView& view, ToolWindow& rangeWindow, ui::Dialogs& dialogs, const SettingsFile& settings,
            std::filesystem::path programFolder, CommandLibrary& library, PhraseList& phrases);

  // The box was clicked and has already changed its state.
  void switchMode();

private:
  void loadCommands();

  MainView& view_;
  ToolWindow& rangeWindow_;
  ui::Dialogs& dialogs_;
  const SettingsFile& settings_;
  std::filesystem::path programFolder_;
  CommandLibrary& library_;
  PhraseList& phrases_;
};

} // namespace orvanta
