#pragma once
// A window that menus and built-in commands open. Opening a window that is already open brings
// it to the front; there is never a second copy.

namespace orvanta {

class ToolWindow {
public:
  virtual ~ToolWindow() = default;
  virtual void open() = 0;
};

} // namespace orvanta
