#pragma once
// The geometry of a screen capture: the selection with its inclusive edges, the eight handles
// around it and what a point hits, where the position tip and the info panel go, and the texts
// they show.

#include "common/rgb_image.h"

#include <array>
#include <string>
#include <vector>

namespace orvanta {

// Screen pixels; right and bottom are inclusive, so a one-pixel selection has left == right.
struct Selection {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const Selection&) const = default;

  // Edges that crossed while being dragged, put back in order.
  Selection normalised() const;
  bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

// What a point of the selected state hits: the handles in the order they are tested after the
// bottom-right one, and the inside.
enum class Zone { None = 0, TopLeft, Top, TopRight, Left, Right, BottomLeft, Bottom, BottomRight, Inside };

// The 5 x 5 squares (edges included) around the handles of the normalised selection, in the
// order TopLeft .. BottomRight.
std::array<Selection, 8> handleSquares(const Selection& selection);
// The first zone that holds the point: the bottom-right handle first, the other handles, then
// the inside of the normalised selection.
Zone zoneAt(const std::array<Selection, 8>& handles, const Selection& normalised, int x, int y);
// The selection after dragging the zone to (x, y); Inside moves it by (x - pressX, y - pressY)
// from where it was at the press (originLeft, originTop).
Selection dragged(Selection selection, Zone zone, int x, int y, int originLeft, int originTop, int pressX, int pressY);
// The selection kept within a screen of width x height.
Selection clippedToScreen(Selection selection, int width, int height);

// The top left corner of the position tip for the pointer at (x, y).
struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};
Point tipPlace(int pointerX, int pointerY, int screenWidth);
// Its six lines: the corner, the size and the pointer of the normalised selection.
std::vector<std::string> tipLines(const Selection& normalised, int pointerX, int pointerY);

// "·当前像素RGB(255,  0, 12)": each part right-aligned in three characters.
std::string pixelColourLine(int red, int green, int blue);

struct PixelColour {
  int red = 0, green = 0, blue = 0;
};
// The colour of the picture's pixel at x, y; black outside the picture.
PixelColour pixelColour(const common::RgbImage& picture, int x, int y);
// The info panel's left edge once the pointer is at x: on the half of the screen the pointer is
// not on.
int dodgedPanelLeft(int pointerX, int screenWidth, int panelWidth);

} // namespace orvanta
