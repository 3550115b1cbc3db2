#pragma once
// The modal window that edits the conversation table: rows are added and deleted in the window
// and the whole table is saved when it closes, however it closes; "确定" stores the default
// answer at once.

#include "orvanta/settings/settings_file.h"
#include "ui/toolkit.h"

namespace orvanta {

class ConversationSettingsWindow {
public:
  ConversationSettingsWindow(ui::Toolkit& toolkit, const SettingsFile& settings)
      : toolkit_(toolkit), settings_(settings) {}

  // In front of the owner; returns when the user has closed the window.
  void open(ui::Window& owner);

private:
  void bind(ui::Window& w);
  void add(ui::Window& w);
  void removeSelected(ui::Window& w);
  void save(const ui::Window& w);
  void tellNotSaved(const std::string& what);

  ui::Toolkit& toolkit_;
  const SettingsFile& settings_;
};

} // namespace orvanta
