#pragma once
// The in-memory back end: windows are their models and nothing more, so logic tests drive them
// by name just as a user would, and read what the program shows.
//
// As with the real back end, a window is built hidden and raises Created right before it first
// shows: at show(), at runModal(), or, for a design that starts visible, at the next
// runPending(). So a test builds the window, binds its handlers, then calls runPending().
// Posted work waits while a modal window or message box is open, as on the real back end
// (ui/posted_tasks.h); the toolkit contract suite (tests/ui/contract) holds both to that.
// A window or picture box that asks for a repaint raises Paint when the posted work next runs.
// Web pages load (or fail) then too, and keep a history for going back and forward.

#include "ui/fake/fake_dialogs.h"
#include "ui/posted_tasks.h"
#include "ui/toolkit.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// A picture as the fake keeps it: its pixels, for tests to look at.
class FakePicture : public Picture {
public:
  explicit FakePicture(common::RgbImage pixels) : Picture(pixels.width, pixels.height), pixels_(std::move(pixels)) {}
  const common::RgbImage& pixels() const { return pixels_; }

private:
  common::RgbImage pixels_;
};

class FakeToolkit : public Toolkit {
public:
  FakeToolkit();
  // The program ends: the windows still open close.
  ~FakeToolkit() override;

  std::unique_ptr<Window> createWindow(const WindowDesign& design) override;
  // Shows the window (raising Created if it had not shown yet), hands it to its whenModal hook
  // or else onModal, runs the work posted to it, and closes it when it is still open then.
  // Modal windows nest: a hook may open the next.
  void runModal(Window& window, Window* owner = nullptr) override;
  Rect primaryMonitor() override { return monitor; }
  TrayIcon& trayIcon() override { return trayIcon_; }
  bool hasTray() override { return trayAvailable; }
  void popUpMenu(MenuItem& menu, Window* over = nullptr) override;
  FakeDialogs& dialogs() override { return dialogs_; }
  PictureHandle makePicture(const common::RgbImage& pixels) override { return std::make_shared<FakePicture>(pixels); }
  void post(std::function<void()> task) override { tasks_.post(std::move(task)); }
  void postTo(Window& window, std::function<void()> task) override { tasks_.post(std::move(task), &window); }
  // No time passes in the fake: the task runs once nothing posted before it is left.
  void postAfter(int /*milliseconds*/, std::function<void()> task) override { later_.push_back(std::move(task)); }
  // Runs the posted tasks that may run now, and the tasks they post, until none is left, then
  // the tasks posted for later; returns how many ran.
  int runPending();
  // Runs posted tasks until none is left or quit() was called; at quit the windows still open
  // close.
  int run() override;
  void quit(int exitCode) override { exitCode_ = exitCode; }

  // What the user does.
  // Puts the keyboard focus into the control; the window becomes the active one, so the others
  // report no focused control.
  void focus(Window& window, std::string_view control);
  // A key press in the window (see Window::pressKey).
  bool pressKey(Window& window, const EventArgs& key) { return window.pressKey(key); }
  // The window's close box.
  void pressCloseBox(Window& window) { window.requestClose(); }

  // What the test plays in a modal window; it may click, type and close it.
  std::function<void(Window&)> onModal;
  // What it plays in the modal window of this design name, instead of onModal.
  void whenModal(std::string designName, std::function<void(Window&)> play) {
    modalHooks_[std::move(designName)] = std::move(play);
  }
  std::vector<std::string> modalWindows; // design names, in the order they ran modally
  // The owner given to the modal window that runs now or ran last with this design name.
  Window* modalOwner(std::string_view designName) const;
  struct PopUp {
    MenuItem* menu;
    Window* over;
  };
  std::vector<PopUp> poppedUp;
  // The item the user chooses from a menu popped up; nullptr: none.
  std::function<MenuItem*(MenuItem& menu)> onPopUp;
  // Whether window a shows in front of window b (windows come to the front as they show).
  bool isInFront(const Window& a, const Window& b) const;
  bool trayAvailable = true; // whether the desktop the test plays has a tray
  Rect monitor = {0, 0, 1280, 800}; // its primary monitor
  // Web pages load at the next runPending(), except these, which fail.
  std::set<std::string, std::less<>> unreachableAddresses;
  std::optional<int> exitCode() const { return exitCode_; }
  bool inModalLoop() const { return tasks_.inModal(); }

  // The windows built and not yet closed, in the order they were built.
  const std::vector<Window*>& windows() const { return windows_; }
  // The open window with this design name; nullptr when there is none.
  Window* findWindow(std::string_view name) const;

private:
  class Surface;
  class WebPage;
  class WindowPeer;

  void closeAll();

  std::vector<Window*> windows_;
  std::vector<const Window*> stacking_; // backmost first
  std::map<std::string, std::function<void(Window&)>, std::less<>> modalHooks_;
  std::map<std::string, Window*, std::less<>> modalOwners_;
  TrayIcon trayIcon_;
  PostedTasks tasks_;
  std::vector<std::function<void()>> later_;
  FakeDialogs dialogs_;
  std::optional<int> exitCode_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true); // for peers of models that outlive the toolkit
};

} // namespace ui
