// Labels. A GTK label has no window of its own, so a transparent label drawn over a picture box
// shows the picture through it without further work.

#include "ui/wx/control_peer.h"
#include "ui/wx/text.h"

#include <wx/stattext.h>

namespace ui::wx {

std::unique_ptr<ControlPeer> makeLabelPeer(Control& label, wxWindow* parent) {
  auto* widget = new wxStaticText(parent, wxID_ANY, toWx(label.caption()), designedPosition(label), designedSize(label),
                                  wxST_NO_AUTORESIZE);
  applyCommonState(label, *widget);
  return std::make_unique<ControlPeer>(label, widget);
}

} // namespace ui::wx
