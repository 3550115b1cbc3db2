#pragma once
// The capture overlay: it covers the primary monitor with the screen as it was frozen and lets
// the user drag a selection, adjust it by its eight handles or move it, and take it with a
// double click. The selection is remembered from one capture to the next.

#include "common/rgb_image.h"
#include "orvanta/tools/capture/capture_drawing.h"
#include "orvanta/tools/capture/capture_geometry.h"
#include "ui/toolkit.h"

#include <optional>
#include <string>

namespace orvanta {

class CaptureWindow {
public:
  // cursorPicture: the pointer shown away from the selection (a PNG, hot spot at its top left);
  // panelPicture: the info panel's background.
  CaptureWindow(ui::Toolkit& toolkit, CaptureColours colours, std::string cursorPicture, std::string panelPicture);

  // Shows the overlay over the frozen screen (a picture of the whole screen, its top left corner
  // at the screen's origin) until the user leaves it; returns the part taken, if any.
  std::optional<common::RgbImage> run(const common::RgbImage& frozen);
  bool isOpen() const { return window_ != nullptr; }

  const Selection& selection() const { return selection_; }

private:
  void open();
  void press(int x, int y);
  void moveStep(int x, int y);
  void release(int x, int y);
  void rightButtonUp();
  void take(int x, int y);
  void escape();
  void closeRequested();
  // Removes the selection; closes the overlay unless a selection was shown.
  void clear();
  void redraw();
  void repaintPanel(int x, int y);
  void dodgePanel(int x);
  CaptureState state() const;
  bool showsCaptureCursor() const;
  void showCaptureCursor();
  bool overPanel(int x, int y) const;

  ui::Toolkit& toolkit_;
  CaptureColours colours_;
  std::string cursorPicture_;
  std::string panelPicture_;
  Selection selection_;
  // While the overlay is open.
  ui::Window* window_ = nullptr;
  ui::PictureBox* panel_ = nullptr;
  const common::RgbImage* frozen_ = nullptr;
  ui::PictureHandle frozenPicture_;
  ui::Rect screen_;
  ui::Rect shownMarks_; // where the frame, handles and tip are drawn now
  std::optional<common::RgbImage> taken_;
  bool selected_ = false;
  bool dragging_ = false;
  bool zoneLatched_ = false;
  bool escapeCancel_ = false;
  bool pressed_ = false; // a press began in this overlay
  Zone zone_ = Zone::None;
  int originLeft_ = 0, originTop_ = 0, pressX_ = 0, pressY_ = 0;
  int pointerX_ = 0, pointerY_ = 0;
};

} // namespace orvanta
