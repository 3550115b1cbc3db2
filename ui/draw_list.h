#pragma once
// A drawing as data: what a surface the program paints itself shows, in painting order.
// Colours are Windows colour values (0x00BBGGRR).

#include "ui/design.h"
#include "ui/picture.h"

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
// Text whose top left corner is at x, y; lines end at "\n", and at wrapWidth pixels when it is
// not 0 (between words, or between characters where there is no blank, as Chinese text has none).
struct Text {
  int x = 0, y = 0;
  std::string text;
  Colour colour = 0;
  int pointSize = 9;
  bool bold = false;
  std::string face; // a font family such as "宋体"; empty: the desktop's own font
  int wrapWidth = 0;
  bool centred = false; // each line centred within the wrapWidth pixels from x
};
// A picture made by Toolkit::makePicture, drawn into rect (scaled when the sizes differ; at its
// own size when rect has none).
struct PlacedPicture {
  Rect rect;
  PictureHandle picture;
};

using DrawCommand = std::variant<FillRect, FrameRect, Line, Text, PlacedPicture>;
using DrawList = std::vector<DrawCommand>;

} // namespace ui
