#pragma once
// The window that tells where to get the speech engine and voices; its links open in the
// browser.

#include "ui/toolkit.h"

#include <functional>
#include <memory>
#include <string>

namespace orvanta {

ui::WindowDesign engineDownloadWindowDesign();

class EngineDownloadWindow {
public:
  using OpenAddress = std::function<void(const std::string& address)>;

  EngineDownloadWindow(ui::Toolkit& toolkit, OpenAddress openAddress)
      : toolkit_(toolkit), openAddress_(std::move(openAddress)) {}

  // Modal: returns when the user closes it.
  void showModal();
  // An ordinary window; opening it again while it is open brings the same window back.
  void show();

private:
  std::unique_ptr<ui::Window> build();

  ui::Toolkit& toolkit_;
  OpenAddress openAddress_;
  std::unique_ptr<ui::Window> window_;
};

} // namespace orvanta
