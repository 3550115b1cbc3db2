// Group boxes. The box is drawn here rather than by a GTK frame: controls inside a group box are
// placed from its outer corner, while GTK would place them below its caption and border.

#include "ui/wx/control_peer.h"
#include "ui/wx/text.h"

#include <wx/dcbuffer.h>
#include <wx/panel.h>
#include <wx/settings.h>

namespace ui::wx {

namespace {

class GroupFrame : public wxPanel {
public:
  GroupFrame(wxWindow* parent, const wxString& caption, const wxPoint& position, const wxSize& size) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, wxID_ANY, position, size, wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE);
    SetLabel(caption);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) { paint(); });
  }

  void SetLabel(const wxString& caption) override {
    wxPanel::SetLabel(caption);
    Refresh();
  }

private:
  void paint() {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    dc.SetFont(GetFont());
    const wxString caption = GetLabel();
    const wxSize text = dc.GetTextExtent(caption.empty() ? wxString("M") : caption);
    const wxSize size = GetClientSize();
    const int top = text.y / 2;
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(0, top, size.x, size.y - top);
    if (caption.empty()) return;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(GetBackgroundColour()));
    dc.DrawRectangle(6, 0, text.x + 4, text.y);
    dc.SetTextForeground(IsEnabled() ? GetForegroundColour() : wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
    dc.DrawText(caption, 8, 0);
  }
};

} // namespace

std::unique_ptr<ControlPeer> makeGroupBoxPeer(GroupBox& group, wxWindow* parent) {
  auto* widget = new GroupFrame(parent, toWx(group.caption()), designedPosition(group), designedSize(group));
  applyCommonState(group, *widget);
  return std::make_unique<ControlPeer>(group, widget);
}

} // namespace ui::wx
