#pragma once

#include "platform/input.h"

#include <memory>

namespace platform {

// Keys and clicks through the XTest extension on the X display of $DISPLAY, opened on first
// use. Without a display (or XTest) nothing is pressed and the pointer reads (0, 0).
class LinuxInput : public Input {
public:
  LinuxInput();
  ~LinuxInput() override;
  LinuxInput(const LinuxInput&) = delete;
  LinuxInput& operator=(const LinuxInput&) = delete;

  // A key whose symbol the keyboard map lacks (F13 on many layouts) is pressed through a
  // spare key code that is given the symbol.
  void pressKeys(const std::vector<int>& virtualKeys) override;
  void click(Point at, MouseButton button, int count) override;
  Point pointerPosition() override;

private:
  struct Connection;
  Connection* connection();

  std::unique_ptr<Connection> connection_;
  bool tried_ = false;
};

} // namespace platform
