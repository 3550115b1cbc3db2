#include "ui/wx/draw_list_painter.h"

#include "ui/wx/image.h"
#include "ui/wx/text.h"

#include <wx/brush.h>
#include <wx/font.h>
#include <wx/pen.h>
#include <wx/settings.h>

namespace ui::wx {

namespace {

wxImage rawImage(const Image& image) {
  const auto size = static_cast<size_t>(image.rawWidth) * static_cast<size_t>(image.rawHeight) * 3;
  if (image.rawHeight <= 0 || image.bytes.size() < size) return {};
  wxImage result(image.rawWidth, image.rawHeight, false);
  std::copy(image.bytes.begin(), image.bytes.begin() + static_cast<std::ptrdiff_t>(size), result.GetData());
  return result;
}

struct Painter {
  wxDC& dc;

  void operator()(const FillRect& c) const {
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(toWxColour(c.colour)));
    dc.DrawRectangle(c.rect.left, c.rect.top, c.rect.width, c.rect.height);
  }
  void operator()(const FrameRect& c) const {
    dc.SetPen(wxPen(toWxColour(c.colour), c.penWidth));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(c.rect.left, c.rect.top, c.rect.width, c.rect.height);
  }
  void operator()(const Line& c) const {
    dc.SetPen(wxPen(toWxColour(c.colour), c.penWidth));
    dc.DrawLine(c.x1, c.y1, c.x2, c.y2);
  }
  void operator()(const Text& c) const {
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    font.SetPointSize(c.pointSize);
    if (c.bold) font.MakeBold();
    dc.SetFont(font);
    dc.SetTextForeground(toWxColour(c.colour));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.DrawText(toWx(c.text), c.x, c.y);
  }
  void operator()(const Image& c) const {
    wxImage image = c.rawWidth > 0 ? rawImage(c) : decodeImage(c.bytes);
    if (!image.IsOk()) return;
    if (c.rect.width > 0 && c.rect.height > 0 &&
        (image.GetWidth() != c.rect.width || image.GetHeight() != c.rect.height))
      image.Rescale(c.rect.width, c.rect.height, wxIMAGE_QUALITY_NORMAL);
    dc.DrawBitmap(wxBitmap(image), c.rect.left, c.rect.top);
  }
};

} // namespace

void paintDrawList(wxDC& dc, const DrawList& drawing) {
  for (const DrawCommand& command : drawing) std::visit(Painter{dc}, command);
}

} // namespace ui::wx
