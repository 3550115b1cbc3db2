#pragma once
// The window that tells which packages bring the speech engines and how to install them; its
// links open the packages' pages and the installation guide in the browser.

#include "orvanta/voice/tool_window.h"
#include "platform/shell.h"
#include "ui/toolkit.h"

#include <memory>

namespace orvanta {

class EngineDownloadWindow : public ToolWindow {
public:
  EngineDownloadWindow(ui::Toolkit& toolkit, platform::Shell& shell) : toolkit_(toolkit), shell_(shell) {}

  void open() override;
  // A modal copy: returns when the user closes it.
  void showModal();

private:
  std::unique_ptr<ui::Window> build();

  ui::Toolkit& toolkit_;
  platform::Shell& shell_;
  std::unique_ptr<ui::Window> window_;
};

} // namespace orvanta
