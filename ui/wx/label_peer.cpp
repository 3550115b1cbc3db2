// Labels, in the design's text style.

#include "ui/wx/canvas.h"
#include "ui/wx/control_peer.h"
#include "ui/wx/fonts.h"
#include "ui/wx/text.h"

#include <wx/stattext.h>

namespace ui::wx {

namespace {

// A transparent label over a picture box: its widget keeps the text, font and colour but stays
// hidden, and the picture box paints the text over its picture.
class OverlayLabelPeer : public ControlPeer {
public:
  OverlayLabelPeer(Control& label, wxStaticText* widget, Canvas& canvas) : ControlPeer(label, widget), canvas_(canvas) {
    widget->Hide();
    canvas.addOverlay(label, *widget);
  }
  void update(Aspect aspect) override {
    if (aspect == Aspect::TextColour) showTextColour(control(), *widget());
    canvas_.Refresh();
  }

private:
  Canvas& canvas_;
};

} // namespace

std::unique_ptr<ControlPeer> makeLabelPeer(Control& label, wxWindow* parent, const Lifetime& lifetime) {
  const TextStyle& style = label.textStyle();
  auto* widget = new wxStaticText(parent, wxID_ANY, toWx(label.caption()), designedPosition(label), designedSize(label),
                                  wxST_NO_AUTORESIZE | (style.alignRight ? wxALIGN_RIGHT : 0));
  applyTextStyle(style, *widget);
  showTextColour(label, *widget);
  if (auto* canvas = dynamic_cast<Canvas*>(parent); canvas && label.kind() == ControlKind::TransparentLabel)
    return std::make_unique<OverlayLabelPeer>(label, widget, *canvas);
  applyCommonState(label, *widget);
  bindWhileAlive(*widget, wxEVT_LEFT_DCLICK, lifetime, [&label](wxMouseEvent&) { label.raise(Event::DoubleClicked); });
  return std::make_unique<ControlPeer>(label, widget);
}

} // namespace ui::wx
