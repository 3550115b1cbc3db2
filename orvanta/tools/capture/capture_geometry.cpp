/*
 * Holds the arithmetic of the screen capture, with no drawing and no state. The order of the
 * squares from handleSquares is what zoneAt turns into a Zone, and dragged uses that Zone to
 * decide which edges follow the pointer. The remaining functions place the tip and the panel, word
 * their lines and read a pixel.
 */
#include "orvanta/tools/capture/capture_geometry.h"

#include <algorithm>
#include <cmath>

namespace orvanta {

// A drag from (50,40) up to (20,10) has its edges reversed; this gives left 20, top 10, right 50,
// bottom 40.
Selection Selection::normalised() const {
  return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

std::array<Selection, 8> handleSquares(const Selection& s) {
  const Selection n = s.normalised();
  // Halves of odd sums are exact; each edge is then cut toward zero, so a centre at 5.5 has the
  // edges 3 and 7.
  const double midX = (n.left + static_cast<double>(n.right)) / 2, midY = (n.top + static_cast<double>(n.bottom)) / 2;
  // Row by row from the top left. zoneAt relies on this order: index i stands for the Zone with
  // value i + 1.
  const std::array<std::array<double, 2>, 8> centres{{{double(n.left), double(n.top)},
                                                      {midX, double(n.top)},
                                                      {double(n.right), double(n.top)},
                                                      {double(n.left), midY},
                                                      {double(n.right), midY},
                                                      {double(n.left), double(n.bottom)},
                                                      {midX, double(n.bottom)},
                                                      {double(n.right), double(n.bottom)}}};
  std::array<Selection, 8> squares;
  for (size_t i = 0; i < centres.size(); ++i) {
    const auto [x, y] = centres[i];
    squares[i] = {static_cast<int>(std::trunc(x - 2)), static_cast<int>(std::trunc(y - 2)),
                  static_cast<int>(std::trunc(x + 2)), static_cast<int>(std::trunc(y + 2))};
  }
  return squares;
}

Zone zoneAt(const std::array<Selection, 8>& handles, const Selection& normalised, int x, int y) {
  // On a tiny selection the handles overlap. Testing the bottom right one first lets it win there.
  if (handles[7].contains(x, y)) return Zone::BottomRight;
  for (int i = 0; i < 7; ++i)
    if (handles[static_cast<size_t>(i)].contains(x, y)) return static_cast<Zone>(i + 1);
  return normalised.contains(x, y) ? Zone::Inside : Zone::None;
}

// Edges may cross here, so the result is not always normalised.
Selection dragged(Selection s, Zone zone, int x, int y, int originLeft, int originTop, int pressX, int pressY) {
  switch (zone) {
  case Zone::TopLeft: s.left = x, s.top = y; break;
  case Zone::Top: s.top = y; break;
  case Zone::TopRight: s.right = x, s.top = y; break;
  case Zone::Left: s.left = x; break;
  case Zone::Right: s.right = x; break;
  case Zone::BottomLeft: s.left = x, s.bottom = y; break;
  case Zone::Bottom: s.bottom = y; break;
  case Zone::BottomRight: s.right = x, s.bottom = y; break;
  case Zone::Inside: {
    // The place is counted from where the drag began, not from the last move. With origin 100,
    // press at 120 and pointer at 135, left becomes 115; right moves by the same amount as left,
    // which keeps the width.
    const int left = originLeft + (x - pressX), top = originTop + (y - pressY);
    s = {left, top, s.right + (left - s.left), s.bottom + (top - s.top)};
    break;
  }
  case Zone::None: break;
  }
  return s;
}

Selection clippedToScreen(Selection s, int width, int height) {
  // Edges are only cut, so a selection moved past the border shrinks instead of stopping there.
  // The largest right edge is width - 1.
  return {std::max(s.left, 0), std::max(s.top, 0), std::min(s.right, width - 1), std::min(s.bottom, height - 1)};
}

Point tipPlace(int pointerX, int pointerY, int screenWidth) {
  // Near the right border the tip goes to the pointer's left. Above the pointer it needs 80 pixels
  // plus 3 for its frame: at y 84 the frame starts at 1, while at 83 or less the tip goes below.
  return {pointerX > screenWidth - 70 ? pointerX - 64 : pointerX + 8, pointerY <= 83 ? pointerY + 8 : pointerY - 80};
}

std::vector<std::string> tipLines(const Selection& n, int pointerX, int pointerY) {
  auto pair = [](int a, int b) { return "(" + std::to_string(a) + "," + std::to_string(b) + ")"; };
  return {"顶点位置", pair(n.left, n.top), "矩形大小", pair(n.width(), n.height()), "光标坐标", pair(pointerX, pointerY)};
}

std::string pixelColourLine(int red, int green, int blue) {
  auto threeWide = [](int value) {
    // Two leading spaces and a cut to the last three characters turn 7 into "  7" and leave 255 as
    // it is.
    const std::string padded = "  " + std::to_string(value);
    return padded.substr(padded.size() - 3);
  };
  return "·当前像素RGB(" + threeWide(red) + "," + threeWide(green) + "," + threeWide(blue) + ")";
}

PixelColour pixelColour(const common::RgbImage& picture, int x, int y) {
  if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return {};
  // Pixels take three bytes each and rows follow without padding. The casts come before the
  // multiplication, so a large picture does not overflow int.
  const auto at = (static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)) * 3;
  return {picture.pixels[at], picture.pixels[at + 1], picture.pixels[at + 2]};
}

int dodgedPanelLeft(int pointerX, int screenWidth, int panelWidth) {
  // The panel goes to the half of the screen without the pointer. Dividing by 2.0 keeps the half
  // of an odd width: at 1365, pointer 682 still counts as left.
  return pointerX < screenWidth / 2.0 ? screenWidth - panelWidth - 8 : 8;
}

} // namespace orvanta
