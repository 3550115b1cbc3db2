/*
 * Holds what the peers of different kinds have in common. makeControlPeer picks the maker for a
 * control's kind; a maker can set the starting state with applyCommonState, and from then on
 * update carries single changes from the model to the widget. Both ways read the control's current
 * values, so an aspect only says what to look at again.
 */
#include "ui/wx/control_peer.h"

#include "ui/wx/image.h"
#include "ui/wx/text.h"

namespace ui::wx {

void ControlPeer::update(Aspect aspect) {
  // A control without a widget, such as a timer, has nothing to mirror here.
  if (!widget_) return;
  switch (aspect) {
  case Aspect::Caption: showCaption(); break;
  case Aspect::Rect: {
    const Rect& r = control_.rect();
    // Without this flag wx takes -1 as "leave unchanged", so a control moved to left -1 would keep
    // its old place.
    widget_->SetSize(r.left, r.top, r.width, r.height, wxSIZE_ALLOW_MINUS_ONE);
    break;
  }
  case Aspect::Visible: widget_->Show(control_.isVisible()); break;
  case Aspect::Enabled: widget_->Enable(control_.isEnabled()); break;
  case Aspect::TextColour:
    showTextColour(control_, *widget_);
    // A new foreground colour need not show until the widget is painted again.
    widget_->Refresh();
    break;
  default: break;
  }
}

void ControlPeer::showCaption() {
  const wxString caption = toWx(control_.caption());
  if (widget_->GetLabel() != caption) widget_->SetLabel(caption);
}

// Touches only what differs from a fresh widget, which starts shown, enabled and in the theme's
// colour.
void applyCommonState(const Control& control, wxWindow& widget) {
  if (!control.isVisible()) widget.Hide();
  if (!control.isEnabled()) widget.Disable();
  if (control.textColour() >= 0) showTextColour(control, widget);
}

void showTextColour(const Control& control, wxWindow& widget) {
  // A negative value means no colour of its own, and the null colour brings back the default. Zero
  // is a real colour, black, hence the test for >= 0.
  widget.SetForegroundColour(control.textColour() >= 0 ? toWxColour(static_cast<Colour>(control.textColour()))
                                                       : wxNullColour);
}

// The kind and the object's class must agree: a cast to the wrong reference type throws
// std::bad_cast. A new kind needs a case here.
std::unique_ptr<ControlPeer> makeControlPeer(Control& control, wxWindow* parent, const Lifetime& lifetime) {
  switch (control.kind()) {
  case ControlKind::Label:
  case ControlKind::TransparentLabel: return makeLabelPeer(control, parent, lifetime);
  case ControlKind::HyperLink: return makeHyperLinkPeer(dynamic_cast<HyperLink&>(control), parent, lifetime);
  case ControlKind::Button: return makeButtonPeer(dynamic_cast<Button&>(control), parent, lifetime);
  case ControlKind::CheckBox: return makeCheckBoxPeer(dynamic_cast<CheckBox&>(control), parent, lifetime);
  case ControlKind::RadioButton: return makeRadioButtonPeer(dynamic_cast<RadioButton&>(control), parent, lifetime);
  case ControlKind::EditBox: return makeEditBoxPeer(dynamic_cast<EditBox&>(control), parent, lifetime);
  case ControlKind::ListBox: return makeListBoxPeer(dynamic_cast<ListBox&>(control), parent, lifetime);
  case ControlKind::ComboBox: return makeComboBoxPeer(dynamic_cast<ComboBox&>(control), parent, lifetime);
  case ControlKind::ReportList: return makeReportListPeer(dynamic_cast<ReportList&>(control), parent, lifetime);
  case ControlKind::Slider: return makeSliderPeer(dynamic_cast<Slider&>(control), parent, lifetime);
  case ControlKind::SpinBox: return makeSpinBoxPeer(dynamic_cast<SpinBox&>(control), parent, lifetime);
  case ControlKind::TabControl: return makeTabControlPeer(dynamic_cast<TabControl&>(control), parent, lifetime);
  case ControlKind::GroupBox: return makeGroupBoxPeer(dynamic_cast<GroupBox&>(control), parent);
  case ControlKind::PictureBox:
  case ControlKind::PictureButton: return makePictureBoxPeer(dynamic_cast<PictureBox&>(control), parent, lifetime);
  case ControlKind::StatusBar: return makeStatusBarPeer(dynamic_cast<StatusBar&>(control), parent, lifetime);
  case ControlKind::HtmlBrowser: return makeHtmlBrowserPeer(dynamic_cast<HtmlBrowser&>(control), parent, lifetime);
  case ControlKind::Timer: return makeTimerPeer(dynamic_cast<Timer&>(control), lifetime);
  }
  // Reached only for a kind that no case names; the caller then gets a null peer.
  return nullptr;
}

} // namespace ui::wx
