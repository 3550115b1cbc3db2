/*
 * Builds the draw lists of the capture overlay and its panel from the values passed in, and keeps
 * no state. overlayDrawing starts from frozenDrawing and adds the handles, the frame and, during a
 * drag, the position tip. overlayMarksArea works out the bounds of those same marks, so a change
 * to their sizes or places has to be made in both. panelDrawing stands apart and stacks lines of
 * text.
 */
#include "orvanta/tools/capture/capture_drawing.h"

#include <utility>

namespace orvanta {

namespace {

constexpr const char* kFace = "宋体";
constexpr int kPointSize = 9; // 12-pixel lines
constexpr int kLineHeight = 12;

ui::Text text(int x, int y, std::string line, ui::Colour colour, int wrapWidth = 0) {
  return {.x = x, .y = y, .text = std::move(line), .colour = colour, .pointSize = kPointSize, .face = kFace,
          .wrapWidth = wrapWidth};
}

} // namespace

ui::DrawList frozenDrawing(const ui::PictureHandle& frozen, Point frozenAt) {
  // Built by push_back: gcc 12 takes a braced list of such variants for uninitialised.
  ui::DrawList drawing;
  drawing.push_back(ui::PlacedPicture{{frozenAt.x, frozenAt.y, 0, 0}, frozen});
  return drawing;
}

ui::DrawList overlayDrawing(const ui::PictureHandle& frozen, Point frozenAt, const Selection& selection,
                            const CaptureColours& colours, int screenWidth, std::optional<Point> tipPointer) {
  ui::DrawList drawing = frozenDrawing(frozen, frozenAt);
  for (const Selection& square : handleSquares(selection)) // right and bottom exclusive: 4 x 4
    drawing.push_back(ui::FillRect{{square.left, square.top, square.right - square.left, square.bottom - square.top},
                                   colours.selection});
  // During a drag the right edge can lie left of the left one; the frame and the tip need ordered
  // edges.
  const Selection n = selection.normalised();
  drawing.push_back(ui::FrameRect{{n.left, n.top, n.width(), n.height()}, colours.selection});
  if (tipPointer) {
    const Point at = tipPlace(tipPointer->x, tipPointer->y, screenWidth);
    int y = at.y;
    for (std::string& line : tipLines(n, tipPointer->x, tipPointer->y)) {
      drawing.push_back(text(at.x, y, std::move(line), colours.tipText));
      y += kLineHeight;
    }
    // Six lines of 12 pixels make 72, and 3 pixels of margin above and below make the height of
    // 78.
    drawing.push_back(ui::FrameRect{{at.x - 3, at.y - 3, 58, 78}, ui::rgb(0, 0, 0)});
  }
  return drawing;
}

ui::Rect overlayMarksArea(const Selection& selection, int screenWidth, std::optional<Point> tipPointer) {
  const Selection n = selection.normalised();
  // The handles reach 2 pixels past the frame; a pixel more for rounding.
  ui::Rect area{n.left - 3, n.top - 3, n.width() + 6, n.height() + 6};
  if (tipPointer) {
    const Point at = tipPlace(tipPointer->x, tipPointer->y, screenWidth);
    // The frame, and lines as wide as "(-1920,-1080)" in the tip's font.
    area = ui::united(area, {at.x - 3, at.y - 3, 110, 78});
  }
  return area;
}

ui::DrawList panelDrawing(int width, int red, int green, int blue, CaptureState state) {
  struct Hint {
    const char* text;
    // The space the hint takes once wrapped: 24 for two lines, 12 for one. It is set by hand, so a
    // changed text may need another value.
    int height;
  };
  std::vector<Hint> hints;
  switch (state) {
  case CaptureState::Selected:
    hints = {{"·用鼠标左键调整截取范围的大小和位置", 24}, {"·截取范围内双击鼠标左键保存图像，结束操作", 24}, {"·点击鼠标右键重新选择", 12}};
    break;
  case CaptureState::Dragging: hints = {{"·松开鼠标左键确定截取范围", 12}, {"·按'ESC'键退出", 12}}; break;
  case CaptureState::None: hints = {{"·按下鼠标左键不放选择截取范围", 24}, {"·按'ESC'键或鼠标右键退出", 12}}; break;
  }
  const ui::Colour white = ui::rgb(255, 255, 255);
  const int textWidth = width - 10;
  ui::DrawList drawing;
  drawing.push_back(text(5, 30, pixelColourLine(red, green, blue), white, textWidth));
  // Below the colour line: its top, its height and a gap of 10. In the Selected state the hints
  // then start at 52, 86 and 120.
  int top = 30 + 12 + 10;
  for (const Hint& hint : hints) {
    drawing.push_back(text(5, top, hint.text, white, textWidth));
    top += hint.height + 10;
  }
  return drawing;
}

} // namespace orvanta
