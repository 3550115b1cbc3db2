#pragma once
// The modal window that sets the range of digit dictation: it shows the stored range, and its
// button stores what the user typed (the ends in ascending order) and closes it.

#include "orvanta/settings/settings_file.h"
#include "orvanta/voice/tool_window.h"
#include "ui/toolkit.h"

namespace orvanta {

class DigitRangeWindow : public ToolWindow {
public:
  DigitRangeWindow(ui::Toolkit& toolkit, const SettingsFile& settings) : toolkit_(toolkit), settings_(settings) {}

  // Returns when the user has closed the window.
  void open() override;

private:
  ui::Toolkit& toolkit_;
  const SettingsFile& settings_;
};

} // namespace orvanta
