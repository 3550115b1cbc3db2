#pragma once
// What a back end provides: building windows from designs, the tray icon, modal loops, timers,
// posting work to the user-interface thread, and the program's end.
//
// Every window raises Destroying exactly once, however it ends: closed by the program or by its
// close box (when it has no CloseRequested handler), or still open when run() ends at quit() or
// when the toolkit itself goes away. A window model destroyed by its owner while still open
// leaves the screen without the event: its owner is going away already.

#include "common/rgb_image.h"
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
  // It stays in front of its owner: the window given, else the program's active window.
  // Modal loops nest; message boxes and file dialogs are modal loops too.
  virtual void runModal(Window& window, Window* owner = nullptr) = 0;

  // Where the primary monitor is on the screen (a full-screen window covers it).
  virtual Rect primaryMonitor() = 0;

  virtual TrayIcon& trayIcon() = 0;
  // Whether the desktop has a tray (notification area) that shows the icon now.
  virtual bool hasTray() = 0;
  // Pops the menu (a menu bar entry of some window) up at the pointer: from the tray icon, or
  // over the window given.
  virtual void popUpMenu(MenuItem& menu, Window* over = nullptr) = 0;

  virtual Dialogs& dialogs() = 0;

  // Takes the pixels once, for drawing the picture by its handle as often as needed.
  virtual PictureHandle makePicture(const common::RgbImage& pixels) = 0;

  // Runs the task on the user-interface thread soon; callable from any thread. While a modal
  // loop runs, the task waits until no modal loop is left.
  virtual void post(std::function<void()> task) = 0;
  // The same once the milliseconds have passed and the work posted before then has run: for work
  // that needs the screen to have caught up with what the program just did.
  virtual void postAfter(int milliseconds, std::function<void()> task) = 0;
  // The same for work that belongs to the window: it also runs while the window's own modal loop
  // is the innermost one, and is dropped when the window closes first.
  virtual void postTo(Window& window, std::function<void()> task) = 0;

  // The main loop; returns the exit code given to quit(), after closing the windows still open.
  virtual int run() = 0;
  virtual void quit(int exitCode) = 0;
};

} // namespace ui
