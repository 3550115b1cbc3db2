#pragma once

#include "platform/foreign_windows.h"
#include "platform/linux/xcb_connection.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <vector>

using AtspiAccessible = struct _AtspiAccessible;

namespace platform {

// Other programs' controls through the accessibility bus (AT-SPI). The X server tells which
// top-level window lies under the pointer and which process owns it (_NET_WM_PID); that
// program's accessible window is then asked, level by level, for the accessible at the pointer.
// An accessible with the editable-text interface in the editable state is a text input, its
// text being its content; a push button's text is its name. Text goes in at the caret through
// the editable-text interface, a press through the button's first action.
//
// The calls are synchronous and made on the caller's thread, so each is bounded by a short
// timeout, and a program that lets one run out is left alone for a while: a hung program under
// the pointer costs one timeout, not one per detection tick. This process is never asked (it
// could not answer while it waits), nor is anything when no accessibility bus can be reached.
class LinuxForeignWindows : public ForeignWindows {
public:
  LinuxForeignWindows() = default;
  LinuxForeignWindows(const LinuxForeignWindows&) = delete;
  LinuxForeignWindows& operator=(const LinuxForeignWindows&) = delete;
  ~LinuxForeignWindows() override;

  ForeignWindow windowUnderPointer() override;
  bool insertText(WindowHandle window, const std::string& text) override;
  bool pressButton(WindowHandle window) override;

private:
  struct Pointer {
    std::uint32_t process = 0; // owner of the top-level window under it; 0 when unknown
    std::string title;         // that window's title
    int x = 0, y = 0;          // on the screen
  };
  struct Known {
    AtspiAccessible* accessible; // one reference held
    std::uint32_t process;
  };
  using Clock = std::chrono::steady_clock;

  // Kept open: the detection asks ten times a second, and a new connection costs the X server
  // tens of milliseconds right after the last one closed.
  xcb_connection_t* connection();
  Pointer pointer();

  WindowHandle handleFor(AtspiAccessible* accessible, std::uint32_t process);
  // The accessible behind a handle; null for unknown handles and silenced programs.
  AtspiAccessible* reachable(WindowHandle window);
  bool silent(std::uint32_t process);
  void silence(std::uint32_t process);

  XcbConnection connection_;
  xcb_window_t root_ = XCB_WINDOW_NONE;
  xcb_atom_t netWmName_ = XCB_ATOM_NONE;
  xcb_atom_t netWmPid_ = XCB_ATOM_NONE;

  std::vector<Known> known_; // handle n is known_[n - 1]
  std::map<std::uint32_t, Clock::time_point> silentUntil_;
};

} // namespace platform
