/*
 * Opens a web window from its design, building it on first use or after a close, and wires the
 * named buttons to the browser's history.
 */
#include "orvanta/tools/info/web_window.h"

#include "orvanta/tools/info/offline_page.h"

namespace orvanta {

void WebWindow::open() {
  if (!window_ || window_->isClosing()) window_ = build();
  window_->bringToFront();
}

std::unique_ptr<ui::Window> WebWindow::build() {
  auto window = toolkit_.createWindow(design_.window);
  auto& browser = window->get<ui::HtmlBrowser>("超文本浏览框1");
  showOfflinePageOnFailure(browser, design_.service);
  // Designs without buttons leave both lists empty. Each name listed must belong to a button in
  // the same design.
  for (const std::string& name : design_.forwardButtons)
    window->get<ui::Button>(name).on(ui::Event::Clicked, [&browser] { browser.goForward(); });
  for (const std::string& name : design_.backButtons)
    window->get<ui::Button>(name).on(ui::Event::Clicked, [&browser] { browser.goBack(); });
  return window;
}

} // namespace orvanta
