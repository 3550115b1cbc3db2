#pragma once
// Other programs' controls: the one under the pointer, and text and clicks sent into them.

#include <cstdint>
#include <string>

namespace platform {

// Identifies another program's control; 0 stands for none.
using WindowHandle = std::uint64_t;

enum class ControlKind {
  Other,
  TextInput,  // text can be put in at its caret
  PushButton, // can be pressed
};

struct ForeignWindow {
  WindowHandle handle = 0;
  ControlKind kind = ControlKind::Other;
  std::string text; // a text input's content, else the control's name (a button's caption), UTF-8

  bool operator==(const ForeignWindow&) const = default;
};

class ForeignWindows {
public:
  virtual ~ForeignWindows() = default;

  // The innermost control under the mouse pointer; handle 0 (and an empty text) when there is
  // none or it cannot be told.
  virtual ForeignWindow windowUnderPointer() = 0;

  // Puts the text at the caret of a text input, replacing a selection, without moving the
  // focus. False when the control offers no way to do that (or handle 0).
  virtual bool insertText(WindowHandle window, const std::string& text) = 0;

  // Presses a button. False when the control offers no way to do that (or handle 0).
  virtual bool pressButton(WindowHandle window) = 0;
};

} // namespace platform
