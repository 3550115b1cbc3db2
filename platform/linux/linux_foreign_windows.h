#pragma once

#include "platform/foreign_windows.h"
#include "platform/linux/xcb_connection.h"

namespace platform {

// The X window under the pointer: descending from the root along the pointer's children, the
// first window with a WM_CLASS property. Its class name is the class part of WM_CLASS (the
// second string, "Gedit" in "gedit\0Gedit\0"); its text is _NET_WM_NAME, else WM_NAME.
//
// Text insertion and button presses need a toolkit that exposes the controls inside a window;
// X gives no such access, so both report false.
class LinuxForeignWindows : public ForeignWindows {
public:
  ForeignWindow windowUnderPointer() override;
  bool insertText(WindowHandle window, const std::string& text) override;
  bool pressButton(WindowHandle window) override;

private:
  // Kept open: the detection asks ten times a second, and a new connection costs the X
  // server tens of milliseconds right after the last one closed.
  xcb_connection_t* connection();

  XcbConnection connection_;
  xcb_window_t root_ = XCB_WINDOW_NONE;
  xcb_atom_t netWmName_ = XCB_ATOM_NONE;
};

} // namespace platform
