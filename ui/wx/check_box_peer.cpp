/*
 * Keeps a check box and its widget in step both ways: update carries the model's state to the
 * widget, and the bound handler carries the user's click back.
 */
#include "ui/wx/compact_style.h"
#include "ui/wx/control_peer.h"
#include "ui/wx/text.h"

#include <wx/checkbox.h>

namespace ui::wx {

namespace {

class CheckBoxPeer : public ControlPeer {
public:
  CheckBoxPeer(CheckBox& box, wxCheckBox* widget) : ControlPeer(box, widget), box_(box), widget_(widget) {}

  void update(Aspect aspect) override {
    // SetValue sends no wxEVT_CHECKBOX, so a change made by the program does not come back as a
    // click.
    if (aspect == Aspect::Checked)
      widget_->SetValue(box_.isChecked());
    else
      ControlPeer::update(aspect);
  }

private:
  CheckBox& box_;
  wxCheckBox* widget_;
};

} // namespace

std::unique_ptr<ControlPeer> makeCheckBoxPeer(CheckBox& box, wxWindow* parent, const Lifetime& lifetime) {
  auto* widget = new wxCheckBox(parent, wxID_ANY, toWx(box.caption()), designedPosition(box), designedSize(box));
  widget->SetValue(box.isChecked());
  wrapButtonCaption(*widget);
  applyCommonState(box, *widget);
  bindWhileAlive(*widget, wxEVT_CHECKBOX, lifetime, [&box, widget](wxCommandEvent&) {
    // The model takes the new state first, so Clicked handlers already read it.
    box.setChecked(widget->GetValue());
    box.raise(Event::Clicked);
  });
  return std::make_unique<CheckBoxPeer>(box, widget);
}

} // namespace ui::wx
