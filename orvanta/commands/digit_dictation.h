#pragma once
// Digit dictation: while the main window's "专录数字" box is ticked, the recognizer listens for
// the numbers of a range the user sets, instead of the commands of the library.

#include "orvanta/commands/command_library.h"
#include "orvanta/commands/phrase_list.h"
#include "orvanta/settings/settings_file.h"
#include "ui/toolkit.h"

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace orvanta {

inline constexpr int kMostDictatedNumbers = 10000;

// The numbers start, start + step, ... up to end (within 1e-7) as decimal texts; the first
// is always there. A step that is not above 0, or a range of more than kMostDictatedNumbers
// numbers, gives a message for the user instead.
std::variant<std::vector<std::string>, std::string> dictationNumbers(double start, double end, double step);

ui::WindowDesign digitRangeWindowDesign();

class DigitDictation {
public:
  DigitDictation(ui::Toolkit& toolkit, ui::Window& mainWindow, const SettingsFile& settings,
                 std::filesystem::path programFolder, CommandLibrary& library, PhraseList& phrases);

  // The box was clicked and has already changed its state.
  void switchMode();

private:
  void askForRange();
  void loadCommands();

  ui::Toolkit& toolkit_;
  ui::Window& window_;
  const SettingsFile& settings_;
  std::filesystem::path programFolder_;
  CommandLibrary& library_;
  PhraseList& phrases_;
};

} // namespace orvanta
