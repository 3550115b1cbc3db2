#pragma once
// A drawing as data: what a surface the program paints itself shows, in painting order.
// Colours are Windows colour values (0x00BBGGRR).

#include "ui/design.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace ui {

using Colour = std::uint32_t;
constexpr Colour rgb(int r, int g, int b) {
  return static_cast<Colour>(r & 0xFF) | static_cast<Colour>(g & 0xFF) << 8 | static_cast<Colour>(b & 0xFF) << 16;
}

struct FillRect {
  Rect rect;
  Colour colour = 0;
};
struct FrameRect {
  Rect rect;
  Colour colour = 0;
  int penWidth = 1;
};
struct Line {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Colour colour = 0;
  int penWidth = 1;
};
struct Text {
  int x = 0, y = 0;
  std::string text;
  Colour colour = 0;
  int pointSize = 9;
  bool bold = false;
};
// An image (encoded file bytes, or raw 24-bit pixels when rawWidth > 0) drawn at rect.
struct Image {
  Rect rect;
  std::string bytes;
  int rawWidth = 0;
  int rawHeight = 0;
};

using DrawCommand = std::variant<FillRect, FrameRect, Line, Text, Image>;
using DrawList = std::vector<DrawCommand>;

} // namespace ui
