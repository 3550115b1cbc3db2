/*
 * Runs the capture overlay as one modal loop: run() sets the window up, open() wires its events,
 * and the part taken comes back through taken_ once the loop ends. A drag passes from press()
 * through moveStep() to release(), for a new selection as well as for a handle or the inside of an
 * existing one. selected_ and dragging_ tell these apart, and zoneLatched_ holds the grabbed zone
 * until the button comes up. Escape, the right button and a close request first remove a finished
 * selection; without one, and with no drag under way, they close the overlay.
 */
#include "orvanta/tools/capture/capture_window.h"

#include "orvanta/tools/capture/capture_window_design.h"

#include <algorithm>

namespace orvanta {

namespace {

constexpr int kEscapeKey = 27;

ui::PointerShape pointerOf(Zone zone) {
  switch (zone) {
  case Zone::TopLeft:
  case Zone::BottomRight: return ui::PointerShape::SizeNWSE;
  case Zone::TopRight:
  case Zone::BottomLeft: return ui::PointerShape::SizeNESW;
  case Zone::Top:
  case Zone::Bottom: return ui::PointerShape::SizeNS;
  case Zone::Left:
  case Zone::Right: return ui::PointerShape::SizeWE;
  default: return ui::PointerShape::Move;
  }
}

// Copies row by row, three bytes to a pixel, and expects the rectangle to lie inside the picture.
// In a picture 100 wide, left 2 and y 1 start at byte (1 * 100 + 2) * 3 = 306.
common::RgbImage cropped(const common::RgbImage& picture, int left, int top, int width, int height) {
  common::RgbImage part{width, height, {}};
  part.pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
  for (int y = top; y < top + height; ++y) {
    const auto row = picture.pixels.begin() + (static_cast<std::ptrdiff_t>(y) * picture.width + left) * 3;
    part.pixels.insert(part.pixels.end(), row, row + static_cast<std::ptrdiff_t>(width) * 3);
  }
  return part;
}

} // namespace

CaptureWindow::CaptureWindow(ui::Toolkit& toolkit, CaptureColours colours, std::string cursorPicture,
                             std::string panelPicture)
    : toolkit_(toolkit), colours_(colours), cursorPicture_(std::move(cursorPicture)),
      panelPicture_(std::move(panelPicture)) {}

// The frozen picture is kept by pointer, so the caller's copy must last until this returns. A call
// made while the overlay is open returns nothing at once.
std::optional<common::RgbImage> CaptureWindow::run(const common::RgbImage& frozen) {
  if (window_) return std::nullopt;
  auto window = toolkit_.createWindow(captureWindowDesign());
  window_ = window.get();
  panel_ = &window->get<ui::PictureBox>("图片框1");
  frozen_ = &frozen;
  frozenPicture_ = toolkit_.makePicture(frozen);
  screen_ = window->rect();
  taken_.reset();
  selected_ = dragging_ = zoneLatched_ = escapeCancel_ = pressed_ = false;
  open();
  toolkit_.runModal(*window);
  window_ = nullptr;
  panel_ = nullptr;
  frozen_ = nullptr;
  frozenPicture_.reset();
  return std::exchange(taken_, std::nullopt);
}

void CaptureWindow::open() {
  ui::Window& w = *window_;
  w.on(ui::Event::MouseDown, [this](const ui::EventArgs& e) {
    if (e.button == ui::MouseButton::Left) press(e.x, e.y);
  });
  w.on(ui::Event::MouseMove, [this](const ui::EventArgs& e) { moveStep(e.x, e.y); });
  w.on(ui::Event::MouseUp, [this](const ui::EventArgs& e) {
    if (e.button == ui::MouseButton::Left) release(e.x, e.y);
  });
  w.on(ui::Event::RightUp, [this] { rightButtonUp(); });
  w.on(ui::Event::DoubleClicked, [this](const ui::EventArgs& e) {
    if (e.button == ui::MouseButton::Left) take(e.x, e.y);
  });
  w.on(ui::Event::KeyDown, [this](const ui::EventArgs& e) {
    if (e.key == kEscapeKey && !e.shift && !e.control && !e.alt) escape();
  });
  w.on(ui::Event::CloseRequested, [this] { closeRequested(); });
  // The panel gets its own mouse moves, measured from its left edge; adding that edge gives the
  // overlay's x.
  panel_->on(ui::Event::MouseMove, [this](const ui::EventArgs& e) { dodgePanel(panel_->rect().left + e.x); });
  showCaptureCursor();
  panel_->setImage(panelPicture_);
  redraw();
  repaintPanel(pointerX_, pointerY_);
}

CaptureState CaptureWindow::state() const {
  return selected_ ? CaptureState::Selected : dragging_ ? CaptureState::Dragging : CaptureState::None;
}

// The pointer's shape doubles as the record of the last hit test: moveStep() sets it, and press()
// reads it to tell whether the press fell outside the selection.
bool CaptureWindow::showsCaptureCursor() const { return window_->pointer().shape == ui::PointerShape::Picture; }

void CaptureWindow::showCaptureCursor() {
  window_->setPointer({.shape = ui::PointerShape::Picture, .picture = cursorPicture_});
}

bool CaptureWindow::overPanel(int x, int y) const {
  const ui::Rect& r = panel_->rect();
  return x >= r.left && x < r.left + r.width && y >= r.top && y < r.top + r.height;
}

void CaptureWindow::press(int x, int y) {
  pressed_ = true;
  if (!selected_ && !dragging_) {
    window_->captureMouse();
    selection_.left = x;
    selection_.top = y;
  } else if (showsCaptureCursor()) { // away from the selection and its handles
    dragging_ = false;
    return;
  }
  dragging_ = true;
  // Stored before moveStep() runs, because dragged() measures a move of the whole selection from
  // them: origin 100, press 120 and pointer 130 put left at 110.
  originLeft_ = selection_.left;
  originTop_ = selection_.top;
  pressX_ = x;
  pressY_ = y;
  moveStep(x, y);
}

void CaptureWindow::moveStep(int x, int y) {
  pointerX_ = x;
  pointerY_ = y;
  if (selected_) {
    // A zone is looked up until one is latched; after that the drag keeps it, even when the
    // pointer runs ahead of the handle or the edges cross.
    if (!zoneLatched_) {
      const Zone found = zoneAt(handleSquares(selection_), selection_.normalised(), x, y);
      if (found != Zone::None && dragging_) {
        zone_ = found;
        zoneLatched_ = true;
      } else if (found != Zone::None) {
        window_->setPointer(pointerOf(found));
      } else if (dragging_) {
        zone_ = Zone::None;
      } else {
        showCaptureCursor();
      }
    }
    if (zoneLatched_ && dragging_) {
      selection_ = dragged(selection_, zone_, x, y, originLeft_, originTop_, pressX_, pressY_);
      redraw();
    }
  } else if (dragging_) {
    selection_.right = x;
    selection_.bottom = y;
    redraw();
  }
  repaintPanel(x, y);
  if (overPanel(x, y)) dodgePanel(x);
}

void CaptureWindow::release(int x, int y) {
  // A button held down before the overlay opened makes no selection of the old rectangle.
  if (!std::exchange(pressed_, false)) return;
  window_->releaseMouse();
  dragging_ = false;
  zoneLatched_ = false;
  // An escape during the drag has already removed the rectangle, so this release must not select
  // it again.
  if (escapeCancel_) {
    escapeCancel_ = false;
    selected_ = false;
  } else if (x != selection_.left || y != selection_.top) {
    // A first click released on its starting pixel does not get here and selects nothing; a press
    // at 40, 30 released at 41, 30 selects two pixels.
    selected_ = true;
    redraw();
  }
  selection_ = selection_.normalised();
  moveStep(x, y);
}

// With the left button held on a selection, the right button cancels like ESC: a plain clear
// would let the release that follows turn the cleared rectangle into an invisible selection.
void CaptureWindow::rightButtonUp() {
  if (selected_ && dragging_)
    escape();
  else
    clear();
}

void CaptureWindow::closeRequested() {
  if (selected_ && dragging_)
    escape();
  else if (selected_)
    clear();
  else
    window_->close();
}

void CaptureWindow::escape() {
  if (!selected_ && !dragging_) {
    window_->close();
    return;
  }
  // The button is still down, so a release will follow, and the flag tells release() to drop the
  // selection. Setting selected_ below keeps clear() from closing the overlay.
  if (dragging_) escapeCancel_ = true;
  selected_ = true;
  clear();
}

void CaptureWindow::take(int x, int y) {
  if (!selected_ || !selection_.normalised().contains(x, y)) return;
  const Selection area = clippedToScreen(selection_.normalised(), screen_.width, screen_.height);
  if (area.width() > 0 && area.height() > 0)
    taken_ = cropped(*frozen_, area.left + screen_.left, area.top + screen_.top, area.width(), area.height());
  // selected_ is still set here, so clear() leaves the overlay open and close() is called just
  // once.
  clear();
  window_->close();
}

void CaptureWindow::clear() {
  window_->releaseMouse();
  dragging_ = false;
  zoneLatched_ = false;
  zone_ = Zone::None;
  selection_ = {-1, -1, -1, -1};
  window_->setDrawing(frozenDrawing(frozenPicture_, {-screen_.left, -screen_.top}), std::exchange(shownMarks_, {}));
  showCaptureCursor();
  if (!std::exchange(selected_, false)) window_->close();
}

void CaptureWindow::redraw() {
  std::optional<Point> tip;
  if (dragging_ && !overPanel(pointerX_, pointerY_)) tip = Point{pointerX_, pointerY_};
  const ui::Rect marks = overlayMarksArea(selection_, screen_.width, tip);
  // The area passed along joins the old marks with the new, so that a frame that has moved leaves
  // no trace; shownMarks_ then holds the new area.
  window_->setDrawing(overlayDrawing(frozenPicture_, {-screen_.left, -screen_.top}, selection_, colours_, screen_.width, tip),
                      ui::united(marks, std::exchange(shownMarks_, marks)));
}

// The colour under the pointer comes from the frozen picture: the screen itself now shows the
// overlay.
void CaptureWindow::repaintPanel(int x, int y) {
  const PixelColour colour = pixelColour(*frozen_, x + screen_.left, y + screen_.top);
  panel_->setDrawing(panelDrawing(panel_->rect().width, colour.red, colour.green, colour.blue, state()));
}

void CaptureWindow::dodgePanel(int x) {
  ui::Rect r = panel_->rect();
  r.left = dodgedPanelLeft(x, screen_.width, r.width);
  panel_->setRect(r);
}

} // namespace orvanta
