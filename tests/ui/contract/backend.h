#pragma once
// The toolkit contract: what program logic relies on from a toolkit, written once and run
// against every back end, so that the in-memory fake the logic tests use cannot drift from the
// real one.
//
// Adding a case: write TEST_P(Contract, WhatItHolds) in a *_test.cpp of this folder (listed in
// CMakeLists.txt) and use only
//   toolkit()  - the ui::Toolkit under test (build windows, post, run modal loops, quit);
//   user()     - the Backend below: what a user or the screen does, which differs per back end;
//   settle()   - lets the toolkit do what is due (posted work, first shows, screen events).
// The same body then runs as .../fake and .../wx. Where a case needs something a user does that
// the Backend cannot yet do, add it to Backend and to both fake_backend.cpp and wx_backend.cpp.

#include "ui/toolkit.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace contract {

// What a spin box shows: its range and its number.
struct SpinShown {
  int minimum = 0;
  int maximum = 0;
  int value = 0;
  bool operator==(const SpinShown&) const = default;
};

class Backend {
public:
  virtual ~Backend() = default;

  virtual ui::Toolkit& toolkit() = 0;
  // Lets the toolkit do what is due now: posted work, first shows, pending screen events.
  virtual void settle() = 0;

  // The user puts the keyboard focus into the control; its window becomes the active one.
  virtual void focus(ui::Window& window, std::string_view control) = 0;
  // The user presses a key (a Windows virtual-key code) in the active window.
  virtual void pressKey(ui::Window& window, int virtualKey, bool control = false, bool alt = false) = 0;
  // The user clicks the control with the left button.
  virtual void click(ui::Window& window, std::string_view control) = 0;
  // The user double-clicks the control with the left button.
  virtual void doubleClick(ui::Window& window, std::string_view control) = 0;
  // The user presses the window's close box.
  virtual void pressCloseBox(ui::Window& window) = 0;
  // The user clicks the menu item in its open menu.
  virtual void chooseMenuItem(ui::MenuItem& item) = 0;
  // While the next message box shows, whileOpen runs; then the user answers it.
  virtual void answerNextMessageBox(std::function<void()> whileOpen) = 0;
  // The user sets the spin box to the number (typed, or with its arrows).
  virtual void spinTo(ui::Window& window, std::string_view spin, int value) = 0;
  // The user chooses the item with this caption from the next menu that pops up.
  virtual void chooseInNextPopUp(const std::string& caption) = 0;
  // The address will not load (on a real back end: it names no file).
  virtual void makeUnreachable(const std::string& address) = 0;
  // The program ends: the toolkit goes away (the windows' models may stay).
  virtual void endProgram() = 0;

  // What the screen shows.
  // Whether the item is drawn as a check item, and whether it shows its check mark.
  virtual bool drawnAsCheckItem(ui::MenuItem& item) = 0;
  virtual bool showsCheckMark(ui::MenuItem& item) = 0;
  // Whether the user can open the menu (a menu bar entry or a submenu).
  virtual bool opens(ui::MenuItem& menu) = 0;
  // The lines a list box shows.
  virtual std::vector<std::string> listLines(ui::Window& window, std::string_view list) = 0;
  // The widths in pixels of a report list's columns.
  virtual std::vector<int> columnWidths(ui::Window& window, std::string_view report) = 0;
  // The colour the control's text is drawn in (0x00BBGGRR), or -1 for the default one.
  virtual int textColour(ui::Window& window, std::string_view control) = 0;
  // The height in pixels of the font the control's text is drawn in.
  virtual int fontPixelHeight(ui::Window& window, std::string_view control) = 0;
  virtual SpinShown shownSpin(ui::Window& window, std::string_view spin) = 0;
  // The text the edit box shows selected.
  virtual std::string selectedText(ui::Window& window, std::string_view edit) = 0;
  // Whether the point (from the window's top left corner) lies inside the window's outline.
  virtual bool outlineContains(ui::Window& window, int x, int y) = 0;
  // Whether a tray host serves the desktop.
  virtual bool trayHostRunning() = 0;
  // The shape the pointer takes over the window's client area.
  virtual ui::PointerShape shownPointer(ui::Window& window) = 0;
  // Whether the window holds the pointer, getting its events wherever it is.
  virtual bool holdsMouseCapture(ui::Window& window) = 0;
  // Another program takes the pointer while the window holds it.
  virtual void takeMouseCaptureAway(ui::Window& window) = 0;
  // Where the window's frame is on the screen, and whether the task bar lists it.
  virtual ui::Rect shownRect(ui::Window& window) = 0;
  virtual bool listedInTaskBar(ui::Window& window) = 0;
  // Whether the window shows in front of the other one; whether it is kept in front of its owner.
  virtual bool inFrontOf(ui::Window& window, ui::Window& other) = 0;
  virtual bool keptInFrontOf(ui::Window& window, ui::Window& owner) = 0;
};

std::unique_ptr<Backend> makeFakeBackend();
// nullptr when there is no display to run the toolkit on.
std::unique_ptr<Backend> makeWxBackend();

class Contract : public testing::TestWithParam<std::string> {
protected:
  void SetUp() override {
    backend_ = GetParam() == "wx" ? makeWxBackend() : makeFakeBackend();
    if (!backend_) GTEST_SKIP() << "no display";
  }
  void TearDown() override { backend_.reset(); }

  ui::Toolkit& toolkit() { return backend_->toolkit(); }
  Backend& user() { return *backend_; }
  void settle() { backend_->settle(); }
  // Settles until the condition holds, for at most a few seconds; returns the condition.
  bool settleUntil(const std::function<bool()>& condition);
  // Builds the window and lets its first show happen.
  std::unique_ptr<ui::Window> open(const ui::WindowDesign& design);

private:
  std::unique_ptr<Backend> backend_;
};

} // namespace contract
