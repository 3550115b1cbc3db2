#pragma once
// Other programs' windows: the one under the pointer, and text and clicks sent into them.

#include <cstdint>
#include <string>

namespace platform {

// Identifies another program's window; 0 stands for no window.
using WindowHandle = std::uint64_t;

struct ForeignWindow {
  WindowHandle handle = 0;
  std::string className; // the window's class, compared exactly
  std::string text;      // its title or text, UTF-8

  bool operator==(const ForeignWindow&) const = default;
};

class ForeignWindows {
public:
  virtual ~ForeignWindows() = default;

  // The window under the mouse pointer; handle 0 (and empty texts) when there is none.
  virtual ForeignWindow windowUnderPointer() = 0;

  // Puts the text at the caret of the window's input box, replacing a selection, without
  // moving the focus. False when the window offers no way to do that (or handle 0).
  virtual bool insertText(WindowHandle window, const std::string& text) = 0;

  // Presses the button the window is. False when the window offers no way to do that.
  virtual bool pressButton(WindowHandle window) = 0;
};

} // namespace platform
