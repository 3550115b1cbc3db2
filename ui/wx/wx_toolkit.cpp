/*
 * Runs windows, menus and delayed tasks around one wx event loop. createWindow lists each window
 * in open_; its closing comes back through windowClosed, which removes it from the list and quits
 * with code 0 once none is left. Callbacks queued with wx hold alive_ weakly, so one that fires
 * after the toolkit is gone leaves it untouched.
 */
#include "ui/wx/wx_toolkit.h"

#include "ui/wx/menu_bar_peer.h"
#include "ui/wx/tray_icon_peer.h"
#include "ui/wx/window_peer.h"

#include <algorithm>
#include <wx/app.h>
#include <wx/display.h>
#include <wx/timer.h>

namespace ui::wx {

WxToolkit::WxToolkit()
    : tasks_([this, alive = std::weak_ptr<bool>(alive_)] {
        wxTheApp->CallAfter([this, alive] {
          if (alive.lock()) tasks_.runDue();
        });
      }),
      trayPeer_(std::make_unique<TrayIconPeer>(trayIcon_)), dialogs_(tasks_) {}

WxToolkit::~WxToolkit() {
  // Closing calls back into windowClosed, which uses open_ and tasks_, so it has to happen while
  // the members still exist.
  closeAll();
  *alive_ = false;
}

std::unique_ptr<Window> WxToolkit::createWindow(const WindowDesign& design) {
  auto window = std::make_unique<Window>(design);
  if (design.fullScreen) window->setRect(primaryMonitor());
  auto peer = std::make_unique<WindowPeer>(*window, [this, w = window.get()] { windowClosed(*w); });
  open_.push_back(window.get());
  if (design.visible) {
    tasks_.post(
        [lifetime = std::weak_ptr<bool>(peer->lifetime()), shown = peer.get()] {
          // The task holds a raw peer pointer: an expired lifetime or a false flag means it must
          // not be used.
          auto alive = lifetime.lock();
          if (alive && *alive) shown->showFrame();
        },
        PostedTasks::kToolkit);
  }
  window->adoptPeer(std::move(peer));
  return window;
}

WindowPeer* WxToolkit::peerOf(const Window& window) {
  auto* peer = dynamic_cast<WindowPeer*>(window.peer());
  return peer && peer->frame() ? peer : nullptr;
}

void WxToolkit::runModal(Window& window, Window* owner) {
  WindowPeer* peer = peerOf(window);
  if (!peer) return;
  ModalScope modal(tasks_, &window);
  WindowPeer* ownerPeer = owner ? peerOf(*owner) : nullptr;
  // Without an open owner the active window stands in; it may be a child control, hence the step
  // up to its top-level parent.
  wxWindow* ownerFrame = ownerPeer ? ownerPeer->frame() : wxGetActiveWindow();
  peer->runModal(ownerFrame ? wxGetTopLevelParent(ownerFrame) : nullptr);
}

Rect WxToolkit::primaryMonitor() {
  const wxRect r = wxDisplay().GetGeometry();
  return {r.x, r.y, r.width, r.height};
}

bool WxToolkit::hasTray() { return wxTaskBarIcon::IsAvailable(); }

void WxToolkit::popUpMenu(MenuItem& menu, Window* over) {
  std::map<int, MenuItem*> items;
  auto popup = buildPopupMenu(menu, items);
  WindowPeer* overPeer = over ? peerOf(*over) : nullptr;
  wxWindow* host = overPeer ? overPeer->clientArea() : nullptr;
  int chosen = wxID_NONE;
  if (popUpRunner_)
    chosen = PopUpRunner(popUpRunner_)(*popup, host); // the runner may replace itself
  else if (host)
    chosen = host->GetPopupMenuSelectionFromUser(*popup); // sends no menu event the frame would take for its own
  else
    chosen = trayPeer_->popUp(*popup);
  // An id outside the map, as when the menu is dismissed, chooses nothing.
  if (auto it = items.find(chosen); it != items.end()) it->second->choose();
}

void WxToolkit::postAfter(int milliseconds, std::function<void()> task) {
  auto* timer = new wxTimer();
  // The timer owns itself and is deleted after firing even if the toolkit has gone; only the post
  // depends on alive_.
  timer->Bind(wxEVT_TIMER, [this, timer, alive = std::weak_ptr<bool>(alive_), task = std::move(task)](wxTimerEvent&) mutable {
    if (alive.lock()) tasks_.post(std::move(task));
    wxTheApp->CallAfter([timer] { delete timer; }); // not from inside its own event
  });
  timer->StartOnce(milliseconds);
}

int WxToolkit::run() {
  // A quit before run skips the loop: after quit(3), run closes the windows and returns 3.
  if (!exitCode_) {
    wxGUIEventLoop loop;
    mainLoop_ = &loop;
    loop.Run();
    mainLoop_ = nullptr;
  }
  closeAll();
  return exitCode_.value_or(0);
}

void WxToolkit::quit(int exitCode) {
  exitCode_ = exitCode;
  if (mainLoop_) mainLoop_->ScheduleExit(exitCode);
}

void WxToolkit::windowClosed(Window& window) {
  std::erase(open_, &window);
  tasks_.drop(&window);
  // The exitCode_ test keeps an earlier code: when closeAll closes the last window after quit(3),
  // 3 is not replaced by 0.
  if (open_.empty() && !exitCode_) quit(0);
}

Window* WxToolkit::findWindow(std::string_view name) const {
  for (Window* window : open_)
    if (window->design().name == name) return window;
  return nullptr;
}

// Goes from the newest window to the oldest, and ends only because each close takes its window out
// of open_ through windowClosed.
void WxToolkit::closeAll() {
  while (!open_.empty()) open_.back()->close();
}

} // namespace ui::wx
