#pragma once

#include "platform/fake/fake_journal.h"
#include "platform/input.h"

namespace platform {

class FakeInput : public Input, public JournalingFake {
public:
  struct Click {
    Point at;
    MouseButton button = MouseButton::Left;
    int count = 1;

    bool operator==(const Click&) const = default;
  };

  std::vector<std::vector<int>> keyPresses; // each combination as given
  std::vector<Click> clicks;
  Point pointer; // where pointerPosition() says the pointer is; a click moves it

  void pressKeys(const std::vector<int>& virtualKeys) override {
    std::string call = "input.pressKeys";
    for (int key : virtualKeys) call += " " + std::to_string(key);
    note(call);
    keyPresses.push_back(virtualKeys);
  }
  void click(Point at, MouseButton button, int count) override {
    note("input.click " + std::to_string(at.x) + " " + std::to_string(at.y) +
         (button == MouseButton::Left ? " left " : " right ") + std::to_string(count));
    clicks.push_back({at, button, count});
    pointer = at;
  }
  Point pointerPosition() override { return pointer; }
};

} // namespace platform
