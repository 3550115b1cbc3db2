/*
 * A paint goes through render in layers: background, scaled picture, the model's drawing, then the
 * overlaid labels. The lifetime flag guards whatever reads the model, because a Paint handler can
 * end the window halfway through. Mouse input takes the other way, from wx events through reportTo
 * to the element.
 */
#include "ui/wx/canvas.h"

#include "ui/wx/draw_list_painter.h"
#include "ui/wx/text.h"

#include <wx/dcbuffer.h>

namespace ui::wx {

namespace {

EventArgs mouseArgs(const wxMouseEvent& event, MouseButton button) {
  EventArgs args;
  args.x = event.GetX();
  args.y = event.GetY();
  args.button = button;
  args.shift = event.ShiftDown();
  args.control = event.ControlDown();
  args.alt = event.AltDown();
  return args;
}

// GetButton names the button whose change caused the event, not those held down; extra buttons
// count as None.
MouseButton buttonOf(const wxMouseEvent& event) {
  switch (event.GetButton()) {
  case wxMOUSE_BTN_LEFT: return MouseButton::Left;
  case wxMOUSE_BTN_RIGHT: return MouseButton::Right;
  case wxMOUSE_BTN_MIDDLE: return MouseButton::Middle;
  default: return MouseButton::None;
  }
}

} // namespace

Canvas::Canvas(wxWindow* parent, const wxPoint& position, const wxSize& size, Lifetime lifetime,
               std::function<const DrawList&()> drawing)
    : lifetime_(std::move(lifetime)), drawing_(std::move(drawing)) {
  // wxAutoBufferedPaintDC needs this style, so it is set before Create makes the native window.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Create(parent, wxID_ANY, position, size, wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE);
  Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    render(dc);
  });
}

void Canvas::setPicture(const wxImage& picture) {
  picture_ = picture;
  scaled_ = wxBitmap();
  Refresh();
}

void Canvas::render(wxDC& dc) {
  dc.SetBackground(wxBrush(GetBackgroundColour()));
  dc.Clear();
  const wxSize size = GetClientSize();
  if (picture_.IsOk() && size.x > 0 && size.y > 0) {
    // Scaled from the original each time, so repeated resizing does not add up losses: going from
    // 200x100 to 300x150 makes one new bitmap, and later paints at 300x150 reuse it.
    if (!scaled_.IsOk() || scaled_.GetSize() != size)
      scaled_ = wxBitmap(picture_.Scale(size.x, size.y, wxIMAGE_QUALITY_HIGH));
    dc.DrawBitmap(scaled_, 0, 0);
  }
  if (!*lifetime_) return;
  if (painted_) {
    // While this is set, both repaint methods do nothing, so a handler that sets a new drawing
    // does not ask for yet another paint.
    painting_ = true;
    painted_->raise(Event::Paint); // may close the window
    painting_ = false;
    if (!*lifetime_) return;
  }
  paintDrawList(dc, drawing_());
  for (const auto& [label, widget] : overlays_) {
    if (!label->isVisible()) continue;
    const Rect& r = label->rect();
    dc.SetFont(widget->GetFont());
    dc.SetTextForeground(widget->GetForegroundColour());
    dc.DrawLabel(toWx(label->caption()), wxRect(r.left, r.top, r.width, r.height),
                 label->textStyle().alignRight ? wxALIGN_RIGHT : wxALIGN_LEFT);
  }
}

void Canvas::addOverlay(const Control& label, const wxWindow& widget) {
  // Only the addresses are kept, so label and widget must stay valid for as long as the lifetime
  // holds.
  overlays_.emplace_back(&label, &widget);
  Refresh();
}

void Canvas::repaint() {
  if (!painting_) Refresh();
}

void Canvas::repaint(const Rect& area) {
  if (!painting_) RefreshRect(wxRect(area.left, area.top, area.width, area.height));
}

void Canvas::reportTo(Element& element) {
  painted_ = &element;
  auto report = [&](const wxEventTypeTag<wxMouseEvent>& type, Event event, bool withButton) {
    bindWhileAlive(*this, type, lifetime_, [&element, event, withButton](wxMouseEvent& mouse) {
      // Skipping lets wx go on with its own handling of the mouse event.
      mouse.Skip();
      const EventArgs args = mouseArgs(mouse, withButton ? buttonOf(mouse) : MouseButton::None);
      element.raise(event, args);
      // Releasing the right button at (10, 20) raises MouseUp first, then RightUp with the same
      // arguments.
      if (event == Event::MouseUp && args.button == MouseButton::Right) element.raise(Event::RightUp, args);
    });
  };
  for (const auto& type : {wxEVT_LEFT_DOWN, wxEVT_RIGHT_DOWN, wxEVT_MIDDLE_DOWN}) report(type, Event::MouseDown, true);
  for (const auto& type : {wxEVT_LEFT_UP, wxEVT_RIGHT_UP, wxEVT_MIDDLE_UP}) report(type, Event::MouseUp, true);
  report(wxEVT_LEFT_DCLICK, Event::DoubleClicked, true);
  report(wxEVT_MOTION, Event::MouseMove, false);
}

} // namespace ui::wx
