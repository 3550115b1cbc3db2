/*
 * Mirrors a spin box's range and value into a wxSpinCtrl and passes what the user enters to the
 * model's userChange; the handler here raises no event itself.
 */
#include "ui/wx/control_peer.h"

#include <wx/spinctrl.h>

namespace ui::wx {

namespace {

class SpinBoxPeer : public ControlPeer {
public:
  SpinBoxPeer(SpinBox& spin, wxSpinCtrl* widget) : ControlPeer(spin, widget), spin_(spin), widget_(widget) {}

  void update(Aspect aspect) override {
    if (aspect == Aspect::Range) {
      widget_->SetRange(spin_.minimum(), spin_.maximum());
    } else if (aspect == Aspect::Position) {
      // A value the control already shows is not written again: after the user steps from 4 to 5,
      // an update that reports 5 does nothing.
      if (widget_->GetValue() != spin_.value()) widget_->SetValue(spin_.value());
    } else if (aspect != Aspect::Caption) {
      ControlPeer::update(aspect);
    }
  }

private:
  SpinBox& spin_;
  wxSpinCtrl* widget_;
};

} // namespace

std::unique_ptr<ControlPeer> makeSpinBoxPeer(SpinBox& spin, wxWindow* parent, const Lifetime& lifetime) {
  // The last three arguments are the range and the starting value, so update is needed only for
  // later changes.
  auto* widget = new wxSpinCtrl(parent, wxID_ANY, wxString(), designedPosition(spin), designedSize(spin),
                                wxSP_ARROW_KEYS, spin.minimum(), spin.maximum(), spin.value());
  applyCommonState(spin, *widget);
  // Arrows, keys and typed text (once the field is left or Enter is pressed) all end here.
  bindWhileAlive(*widget, wxEVT_SPINCTRL, lifetime,
                 [&spin, widget](wxSpinEvent&) { spin.userChange(widget->GetValue()); });
  return std::make_unique<SpinBoxPeer>(spin, widget);
}

} // namespace ui::wx
