#pragma once
// The two start options the command editor offers as check boxes: start the program with the
// desktop session (an autostart entry for the program that runs) and start voice control when
// the program starts. Each click stores the option and tells the user what became of it.

#include "orvanta/settings/settings_file.h"
#include "platform/desktop.h"
#include "ui/controls.h"
#include "ui/dialogs.h"

#include <filesystem>

namespace orvanta {

class StartOptions {
public:
  StartOptions(const SettingsFile& settings, platform::Desktop& desktop, ui::Dialogs& dialogs)
      : settings_(settings), desktop_(desktop), dialogs_(dialogs) {}

  // The executable the autostart entry starts: the one that runs now.
  void setProgram(std::filesystem::path program) { program_ = std::move(program); }

  // Ticks the boxes as the settings say (the autostart folder is not looked at) and handles
  // their clicks from then on.
  void bind(ui::CheckBox& startWithSession, ui::CheckBox& autoControl);

  // The box shows the new state already. The setting is stored whatever becomes of the entry.
  void startWithSessionClicked(bool on);
  void autoControlClicked(bool on);

private:
  const SettingsFile& settings_;
  platform::Desktop& desktop_;
  ui::Dialogs& dialogs_;
  std::filesystem::path program_;
};

} // namespace orvanta
