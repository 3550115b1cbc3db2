#include "ui/wx/control_peer.h"
#include "ui/wx/text.h"

#include <wx/button.h>

namespace ui::wx {

std::unique_ptr<ControlPeer> makeButtonPeer(Button& button, wxWindow* parent, const Lifetime& lifetime) {
  auto* widget = new wxButton(parent, wxID_ANY, toWx(button.caption()), designedPosition(button), designedSize(button));
  applyCommonState(button, *widget);
  bindWhileAlive(*widget, wxEVT_BUTTON, lifetime, [&button](wxCommandEvent&) { button.click(); });
  return std::make_unique<ControlPeer>(button, widget);
}

} // namespace ui::wx
