#pragma once
// The window that names the ten entries of "我的菜单" and what each opens. It shows the stored
// values and writes all twenty back when it closes, by its close box or at the program's end.

#include "orvanta/settings/settings_file.h"
#include "orvanta/voice/tool_window.h"
#include "ui/toolkit.h"

#include <memory>

namespace orvanta {

class CustomMenuWindow : public ToolWindow {
public:
  CustomMenuWindow(ui::Toolkit& toolkit, const SettingsFile& settings) : toolkit_(toolkit), settings_(settings) {}

  // Not modal.
  void open() override;

private:
  std::unique_ptr<ui::Window> build();
  void choosePath(ui::EditBox& pathBox);
  void save(const ui::Window& w);

  ui::Toolkit& toolkit_;
  const SettingsFile& settings_;
  std::unique_ptr<ui::Window> window_;
};

} // namespace orvanta
