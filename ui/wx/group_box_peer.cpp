#include "ui/wx/control_peer.h"
#include "ui/wx/text.h"

#include <wx/statbox.h>

namespace ui::wx {

std::unique_ptr<ControlPeer> makeGroupBoxPeer(GroupBox& group, wxWindow* parent) {
  auto* widget = new wxStaticBox(parent, wxID_ANY, toWx(group.caption()), designedPosition(group), designedSize(group));
  applyCommonState(group, *widget);
  return std::make_unique<ControlPeer>(group, widget);
}

} // namespace ui::wx
