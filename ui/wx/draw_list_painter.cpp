/*
 * Turns a list of drawing commands into wx calls in list order, so later commands cover earlier
 * ones. std::visit sends each command to the Painter overload for its type. Pens, brushes and
 * fonts stay selected in the shared device context from one command to the next, so an overload
 * selects what it depends on before it draws. Text is measured on that same context, so its font
 * has to be set before the lines are broken.
 */
#include "ui/wx/draw_list_painter.h"

#include "ui/wx/fonts.h"
#include "ui/wx/image.h"
#include "ui/wx/text.h"

#include <wx/brush.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/pen.h>
#include <wx/settings.h>
#include <wx/tokenzr.h>

namespace ui::wx {

namespace {

// The lines the text shows at most width pixels wide (width 0: no limit): broken after the last
// blank that fits, or after the last character that fits when there is none.
std::vector<wxString> wrappedLines(const wxDC& dc, const wxString& text, int width) {
  std::vector<wxString> lines;
  // The '\0' switches off wxSplit's escape character, a backslash by default, so backslashes in
  // the text survive.
  for (wxString rest : wxSplit(text, '\n', '\0')) {
    while (width > 0 && dc.GetTextExtent(rest).x > width) {
      wxArrayInt extents;
      dc.GetPartialTextExtents(rest, extents);
      size_t fit = 0;
      while (fit < extents.size() && extents[fit] <= width) ++fit;
      // One character is taken even when it is too wide by itself, or the loop would never end.
      fit = std::max<size_t>(fit, 1);
      size_t cut = fit;
      // The search includes the character just past the fit. For "ab cd" with two characters
      // fitting, fit is 2, the blank at 2 counts, and the lines are "ab" and "cd". A blank at 0 is
      // refused because it would cut off nothing.
      const size_t blank = rest.find_last_of(' ', fit);
      if (blank != wxString::npos && blank > 0) cut = blank;
      lines.push_back(rest.Left(cut));
      rest = rest.Mid(cut);
      rest.Trim(false);
    }
    lines.push_back(rest);
  }
  return lines;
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
    if (const wxString face = installedFace(c.face); !face.empty()) font.SetFaceName(face);
    font.SetPointSize(c.pointSize);
    if (c.bold) font.MakeBold();
    dc.SetFont(font);
    dc.SetTextForeground(toWxColour(c.colour));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const int lineHeight = dc.GetCharHeight();
    int y = c.y;
    for (const wxString& line : wrappedLines(dc, toWx(c.text), c.wrapWidth)) {
      // Centred lines are placed within wrapWidth from c.x: x 10, width 100 and a 40 pixel line
      // give 10 + 30 = 40.
      const int x = c.centred ? c.x + (c.wrapWidth - dc.GetTextExtent(line).x) / 2 : c.x;
      dc.DrawText(line, x, y);
      y += lineHeight;
    }
  }
  void operator()(const PlacedPicture& c) const {
    const auto* picture = dynamic_cast<const WxPicture*>(c.picture.get());
    if (!picture || !picture->bitmap().IsOk()) return;
    const wxBitmap& bitmap = picture->bitmap();
    const Rect& r = c.rect;
    // A zero by zero rectangle means the bitmap's own size.
    if ((r.width == 0 && r.height == 0) || (r.width == bitmap.GetWidth() && r.height == bitmap.GetHeight())) {
      dc.DrawBitmap(bitmap, r.left, r.top);
      return;
    }
    wxMemoryDC source;
    source.SelectObjectAsSource(bitmap);
    dc.StretchBlit(r.left, r.top, r.width, r.height, &source, 0, 0, bitmap.GetWidth(), bitmap.GetHeight());
  }
};

} // namespace

void paintDrawList(wxDC& dc, const DrawList& drawing) {
  for (const DrawCommand& command : drawing) std::visit(Painter{dc}, command);
}

} // namespace ui::wx
