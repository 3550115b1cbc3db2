// Status bars sit where the design puts them, with panes of the designed widths; a pane's
// tooltip shows while the pointer is over that pane.

#include "ui/wx/control_peer.h"
#include "ui/wx/text.h"

#include <vector>
#include <wx/statusbr.h>

namespace ui::wx {

namespace {

class StatusBarPeer : public ControlPeer {
public:
  StatusBarPeer(StatusBar& bar, wxStatusBar* widget, const Lifetime& lifetime)
      : ControlPeer(bar, widget), bar_(bar), widget_(widget) {
    std::vector<int> widths;
    for (const auto& pane : bar_.panes()) widths.push_back(pane.width);
    // A status bar needs at least one field; a negative width makes it take the free room, so a
    // design without panes gets one field across the whole bar.
    if (widths.empty()) widths.push_back(-1);
    // The fields must exist before showPanes writes into them. Their number and widths are set
    // only here; later updates change just the texts.
    widget_->SetFieldsCount(static_cast<int>(widths.size()), widths.data());
    showPanes();
    bindWhileAlive(*widget_, wxEVT_MOTION, lifetime, [this](wxMouseEvent& event) {
      event.Skip();
      showTooltipAt(event.GetPosition());
    });
  }

  void update(Aspect aspect) override {
    if (aspect == Aspect::Panes)
      showPanes();
    else if (aspect != Aspect::Caption)
      ControlPeer::update(aspect);
  }

private:
  void showPanes() {
    for (int pane = 0; pane < bar_.paneCount(); ++pane) {
      const wxString text = toWx(bar_.paneText(pane));
      // Only panes whose text differs are written, so a change to one pane does not touch the
      // others.
      if (widget_->GetStatusText(pane) != text) widget_->SetStatusText(text, pane);
    }
  }

  // Looks for the pane whose field holds the pointer. Between or beside the fields no pane
  // matches, the tip stays empty and the tooltip is removed.
  void showTooltipAt(const wxPoint& point) {
    wxString tip;
    for (int pane = 0; pane < bar_.paneCount(); ++pane) {
      wxRect rect;
      if (widget_->GetFieldRect(pane, rect) && rect.Contains(point)) tip = toWx(bar_.paneTooltip(pane));
    }
    // This runs on every pointer move, so the tooltip is touched only when the pointer reaches a
    // pane with another tip.
    if (widget_->GetToolTipText() == tip) return;
    if (tip.empty())
      widget_->UnsetToolTip();
    else
      widget_->SetToolTip(tip);
  }

  StatusBar& bar_;
  wxStatusBar* widget_;
};

} // namespace

std::unique_ptr<ControlPeer> makeStatusBarPeer(StatusBar& bar, wxWindow* parent, const Lifetime& lifetime) {
  auto* widget = new wxStatusBar(parent, wxID_ANY, wxSTB_ELLIPSIZE_END | wxFULL_REPAINT_ON_RESIZE);
  // The wxStatusBar constructor takes no position or size, so the designed rectangle is set
  // afterwards.
  widget->SetSize(designedPosition(bar).x, designedPosition(bar).y, designedSize(bar).x, designedSize(bar).y);
  applyCommonState(bar, *widget);
  return std::make_unique<StatusBarPeer>(bar, widget, lifetime);
}

} // namespace ui::wx
