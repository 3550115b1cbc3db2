#pragma once
// A surface that shows a picture scaled to its size and a drawing over it, double buffered: the
// picture box's widget and a window's client area. Mouse and Paint events go to the element it
// shows.

#include "ui/controls.h"
#include "ui/draw_list.h"
#include "ui/element.h"
#include "ui/wx/lifetime.h"

#include <functional>
#include <utility>
#include <vector>
#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/panel.h>

namespace ui::wx {

class Canvas : public wxPanel {
public:
  // drawing: asked at each paint while the lifetime holds, so it shows the model's current drawing.
  Canvas(wxWindow* parent, const wxPoint& position, const wxSize& size, Lifetime lifetime,
         std::function<const DrawList&()> drawing);

  void setPicture(const wxImage& picture);
  // Raises the element's mouse events (client positions), and Paint before each paint.
  void reportTo(Element& element);
  // Paints the drawing again soon. Asked while the Paint handler runs (it set a new drawing), it
  // does nothing: that paint shows the new drawing already.
  void repaint();
  // Paints this part again soon: the rest shows what it showed.
  void repaint(const Rect& area);
  // What a paint shows, drawn on any device context of the canvas's size.
  void render(wxDC& dc);
  // A transparent label over the picture: the canvas paints its text in the widget's font and
  // colour (GTK would draw the label's own widget under the picture).
  void addOverlay(const Control& label, const wxWindow& widget);

private:
  Lifetime lifetime_;
  std::function<const DrawList&()> drawing_;
  wxImage picture_;
  wxBitmap scaled_; // the picture at the current size, made when first painted at that size
  std::vector<std::pair<const Control*, const wxWindow*>> overlays_;
  Element* painted_ = nullptr;
  bool painting_ = false;
};

} // namespace ui::wx
