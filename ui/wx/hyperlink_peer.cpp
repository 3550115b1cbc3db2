// Hyperlinks: a click raises Clicked; a link without a Clicked handler opens its address in the
// browser, as the control does on its own.

#include "ui/wx/control_peer.h"
#include "ui/wx/text.h"

#include <wx/hyperlink.h>

namespace ui::wx {

namespace {

class HyperLinkPeer : public ControlPeer {
public:
  HyperLinkPeer(HyperLink& link, wxGenericHyperlinkCtrl* widget)
      : ControlPeer(link, widget), link_(link), widget_(widget) {}

  void update(Aspect aspect) override {
    if (aspect == Aspect::Link)
      widget_->SetURL(urlOf(link_));
    else
      ControlPeer::update(aspect);
  }

  // wx insists on a link or a caption; a link control may start with neither.
  static wxString urlOf(const HyperLink& link) { return link.link().empty() ? wxString(" ") : toWx(link.link()); }

private:
  HyperLink& link_;
  wxGenericHyperlinkCtrl* widget_;
};

} // namespace

std::unique_ptr<ControlPeer> makeHyperLinkPeer(HyperLink& link, wxWindow* parent, const Lifetime& lifetime) {
  auto* widget =
      new wxGenericHyperlinkCtrl(parent, wxID_ANY, toWx(link.caption()), HyperLinkPeer::urlOf(link),
                                 designedPosition(link), designedSize(link), wxBORDER_NONE | wxHL_ALIGN_LEFT);
  applyCommonState(link, *widget);
  bindWhileAlive(*widget, wxEVT_HYPERLINK, lifetime, [&link](wxHyperlinkEvent& event) {
    if (link.handles(Event::Clicked))
      link.raise(Event::Clicked);
    else if (!link.link().empty())
      event.Skip(); // unhandled: the control opens the address
  });
  return std::make_unique<HyperLinkPeer>(link, widget);
}

} // namespace ui::wx
