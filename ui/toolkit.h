#pragma once
// What a back end provides: building windows from designs, the tray icon, modal loops, timers,
// posting work to the user-interface thread, and the program's end.

#include "ui/dialogs.h"
#include "ui/menu.h"
#include "ui/tray_icon.h"
#include "ui/window.h"

#include <functional>
#include <memory>

namespace ui {

class Toolkit {
public:
  virtual ~Toolkit() = default;

  // Builds the window from its design and realises it (raising Created before it first shows,
  // if the design makes it visible). The caller owns it; destroying it removes it from the screen.
  virtual std::unique_ptr<Window> createWindow(const WindowDesign& design) = 0;

  // Shows the window and returns when it is closed; other windows take no input meanwhile.
  virtual void runModal(Window& window) = 0;

  virtual TrayIcon& trayIcon() = 0;
  // Pops the menu (a menu bar entry of some window) up at the pointer.
  virtual void popUpMenu(MenuItem& menu) = 0;

  virtual Dialogs& dialogs() = 0;

  // Runs the task on the user-interface thread soon; callable from any thread.
  virtual void post(std::function<void()> task) = 0;

  // The main loop; returns the exit code given to quit().
  virtual int run() = 0;
  virtual void quit(int exitCode) = 0;
};

} // namespace ui
