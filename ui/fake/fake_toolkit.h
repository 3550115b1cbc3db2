#pragma once
// The in-memory back end: windows are their models and nothing more, so logic tests drive them
// by name just as a user would, and read what the program shows.
//
// As with the real back end, a window is built hidden and raises Created right before it first
// shows: at show(), at runModal(), or, for a design that starts visible, at the next
// runPending(). So a test builds the window, binds its handlers, then calls runPending().

#include "ui/fake/fake_dialogs.h"
#include "ui/toolkit.h"

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class FakeToolkit : public Toolkit {
public:
  std::unique_ptr<Window> createWindow(const WindowDesign& design) override;
  // Shows the window (raising Created if it had not shown yet), hands it to onModal, and closes
  // it when onModal left it open.
  void runModal(Window& window) override;
  TrayIcon& trayIcon() override { return trayIcon_; }
  void popUpMenu(MenuItem& menu) override { poppedUp.push_back(&menu); }
  FakeDialogs& dialogs() override { return dialogs_; }
  void post(std::function<void()> task) override;
  // Runs the posted tasks, and the tasks they post, until none is left; returns how many ran.
  int runPending();
  // Runs posted tasks until none is left or quit() was called.
  int run() override;
  void quit(int exitCode) override { exitCode_ = exitCode; }

  // What the test plays in a modal window; it may click, type and close it.
  std::function<void(Window&)> onModal;
  std::vector<std::string> modalWindows; // design names, in the order they ran modally
  std::vector<MenuItem*> poppedUp;
  std::optional<int> exitCode() const { return exitCode_; }

  // The windows built and not yet closed, in the order they were built.
  const std::vector<Window*>& windows() const { return windows_; }
  // The open window with this design name; nullptr when there is none.
  Window* findWindow(std::string_view name) const;

private:
  class WindowPeer;

  std::vector<Window*> windows_;
  TrayIcon trayIcon_;
  FakeDialogs dialogs_;
  std::mutex mutex_;
  std::deque<std::function<void()>> tasks_;
  std::optional<int> exitCode_;
};

} // namespace ui
