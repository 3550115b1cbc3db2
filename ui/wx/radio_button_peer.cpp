// Radio buttons. The model keeps the groups (a group may have no button selected, and the
// program may clear a button), which GTK radio groups cannot show: so each button gets a group
// of its own with a hidden partner, and selecting the partner clears the button.

#include "ui/wx/compact_style.h"
#include "ui/wx/control_peer.h"
#include "ui/wx/text.h"

#include <wx/radiobut.h>

namespace ui::wx {

namespace {

class RadioButtonPeer : public ControlPeer {
public:
  RadioButtonPeer(RadioButton& radio, wxRadioButton* widget, wxRadioButton* partner)
      : ControlPeer(radio, widget), radio_(radio), widget_(widget), partner_(partner) {
    show();
  }

  void update(Aspect aspect) override {
    if (aspect == Aspect::Checked)
      show();
    else
      ControlPeer::update(aspect);
  }

private:
  void show() {
    if (radio_.isChecked())
      widget_->SetValue(true);
    else
      partner_->SetValue(true);
  }

  RadioButton& radio_;
  wxRadioButton* widget_;
  wxRadioButton* partner_;
};

} // namespace

std::unique_ptr<ControlPeer> makeRadioButtonPeer(RadioButton& radio, wxWindow* parent, const Lifetime& lifetime) {
  auto* partner = new wxRadioButton(parent, wxID_ANY, wxEmptyString, designedPosition(radio), wxSize(0, 0), wxRB_GROUP);
  partner->Hide();
  // Created right after its partner, the button joins the partner's group.
  auto* widget =
      new wxRadioButton(parent, wxID_ANY, toWx(radio.caption()), designedPosition(radio), designedSize(radio));
  wrapButtonCaption(*widget);
  applyCommonState(radio, *widget);
  bindWhileAlive(*widget, wxEVT_RADIOBUTTON, lifetime, [&radio](wxCommandEvent&) { radio.userClick(); });
  return std::make_unique<RadioButtonPeer>(radio, widget, partner);
}

} // namespace ui::wx
