#pragma once
// The window that tells where to get the speech engine and voices; its links open in the
// browser.

#include "orvanta/voice/tool_window.h"
#include "ui/toolkit.h"

#include <functional>
#include <memory>
#include <string>

namespace orvanta {

class EngineDownloadWindow : public ToolWindow {
public:
  using OpenAddress = std::function<void(const std::string& address)>;

  EngineDownloadWindow(ui::Toolkit& toolkit, OpenAddress openAddress)
      : toolkit_(toolkit), openAddress_(std::move(openAddress)) {}

  void open() override;
  // A modal copy: returns when the user closes it.
  void showModal();

private:
  std::unique_ptr<ui::Window> build();

  ui::Toolkit& toolkit_;
  OpenAddress openAddress_;
  std::unique_ptr<ui::Window> window_;
};

} // namespace orvanta
