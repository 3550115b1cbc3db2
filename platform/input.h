#pragma once
// Simulated keyboard and mouse input, delivered to whatever window has the focus or lies under
// the pointer.

#include <vector>

namespace platform {

struct Point {
  int x = 0;
  int y = 0;

  bool operator==(const Point&) const = default;
};

enum class MouseButton { Left, Right };

class Input {
public:
  virtual ~Input() = default;

  // Presses the keys down in the given order and releases them in reverse order. Keys are
  // Windows virtual-key codes; a code that stands for no key (0, or one outside the key list)
  // is left out of the combination.
  virtual void pressKeys(const std::vector<int>& virtualKeys) = 0;

  // Moves the pointer to the position (held within the screen) and clicks there `count`
  // times (1: single click, 2: double click). The pointer stays there.
  virtual void click(Point at, MouseButton button, int count) = 0;

  virtual Point pointerPosition() = 0;
};

} // namespace platform
