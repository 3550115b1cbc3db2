#pragma once
// What the capture overlay and its info panel show, as drawings: the frozen screen with the
// selection's frame, handles and position tip; the panel's pixel colour and hints.

#include "orvanta/tools/capture/capture_geometry.h"
#include "ui/draw_list.h"

#include <optional>

namespace orvanta {

struct CaptureColours {
  ui::Colour selection = ui::rgb(255, 0, 0);
  ui::Colour tipText = ui::rgb(0, 0, 255);
};

enum class CaptureState { None, Dragging, Selected };

// frozenAt: where the frozen picture's top left corner goes (minus the monitor's place on the
// screen); tipPointer: where the pointer is while a drag runs (the tip goes beside it).
ui::DrawList frozenDrawing(const ui::PictureHandle& frozen, Point frozenAt);
ui::DrawList overlayDrawing(const ui::PictureHandle& frozen, Point frozenAt, const Selection& selection,
                            const CaptureColours& colours, int screenWidth, std::optional<Point> tipPointer);
// Where overlayDrawing draws over the frozen picture: what a change of it paints again.
ui::Rect overlayMarksArea(const Selection& selection, int screenWidth, std::optional<Point> tipPointer);

// The panel's text, drawn over its background picture in a panel `width` pixels wide.
ui::DrawList panelDrawing(int width, int red, int green, int blue, CaptureState state);

} // namespace orvanta
