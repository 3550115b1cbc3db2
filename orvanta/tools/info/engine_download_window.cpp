/*
 * Builds the window on the speech engine packages and passes clicks on its links to the shell,
 * either in a modal copy or in one window kept for later calls.
 */
#include "orvanta/tools/info/engine_download_window.h"

#include "orvanta/tools/info/engine_download_window_design.h"

namespace orvanta {

std::unique_ptr<ui::Window> EngineDownloadWindow::build() {
  auto window = toolkit_.createWindow(engineDownloadWindowDesign());
  for (const auto& control : window->controls()) {
    auto* link = dynamic_cast<ui::HyperLink*>(control.get());
    // Headings are links without a target and get no handler.
    if (!link || link->link().empty()) continue;
    link->on(ui::Event::Clicked, [this, link] {
      // installGuideLink() also wrote this target into the design, so the two strings agree.
      if (link->link() == installGuideLink()) shell_.openHelpPage(kInstallGuidePage);
      else shell_.open(link->link());
    });
  }
  return window;
}

void EngineDownloadWindow::showModal() {
  auto window = build();
  toolkit_.runModal(*window);
}

void EngineDownloadWindow::open() {
  if (!window_ || window_->isClosing()) window_ = build();
  window_->bringToFront();
}

} // namespace orvanta
