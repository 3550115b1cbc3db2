#include "ui/wx/wx_toolkit.h"

#include "ui/wx/menu_bar_peer.h"
#include "ui/wx/tray_icon_peer.h"
#include "ui/wx/window_peer.h"

#include <wx/app.h>

namespace ui::wx {

WxToolkit::WxToolkit() : trayPeer_(std::make_unique<TrayIconPeer>(trayIcon_)) {}

WxToolkit::~WxToolkit() = default;

std::unique_ptr<Window> WxToolkit::createWindow(const WindowDesign& design) {
  auto window = std::make_unique<Window>(design);
  auto peer = std::make_unique<WindowPeer>(*window, [this] { windowClosed(); });
  ++openWindows_;
  if (design.visible) {
    post([lifetime = std::weak_ptr<bool>(peer->lifetime()), shown = peer.get()] {
      auto alive = lifetime.lock();
      if (alive && *alive) shown->showFrame();
    });
  }
  window->adoptPeer(std::move(peer));
  return window;
}

WindowPeer* WxToolkit::peerOf(const Window& window) {
  auto* peer = dynamic_cast<WindowPeer*>(window.peer());
  return peer && peer->frame() ? peer : nullptr;
}

void WxToolkit::runModal(Window& window) {
  if (WindowPeer* peer = peerOf(window)) peer->runModal();
}

void WxToolkit::popUpMenu(MenuItem& menu) {
  std::map<int, MenuItem*> items;
  auto popup = buildPopupMenu(menu, items);
  const int chosen = trayPeer_->popUp(*popup);
  if (auto it = items.find(chosen); it != items.end()) it->second->choose();
}

void WxToolkit::post(std::function<void()> task) { wxTheApp->CallAfter(std::move(task)); }

int WxToolkit::run() {
  if (!exitCode_) {
    wxGUIEventLoop loop;
    mainLoop_ = &loop;
    loop.Run();
    mainLoop_ = nullptr;
  }
  return exitCode_.value_or(0);
}

void WxToolkit::quit(int exitCode) {
  exitCode_ = exitCode;
  if (mainLoop_) mainLoop_->ScheduleExit(exitCode);
}

void WxToolkit::windowClosed() {
  if (--openWindows_ == 0) quit(0);
}

} // namespace ui::wx
