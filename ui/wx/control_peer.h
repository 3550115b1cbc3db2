#pragma once
// The wx side of a control: a peer owns nothing on the screen (the window's frame does), it
// mirrors its control's state onto its widget and reports what the user does to the control.

#include "ui/controls.h"
#include "ui/wx/lifetime.h"

#include <memory>
#include <wx/window.h>

namespace ui::wx {

class ControlPeer : public Peer {
public:
  ControlPeer(Control& control, wxWindow* widget) : control_(control), widget_(widget) {}

  Control& control() const { return control_; }
  // The widget, or nullptr for a control without one (a timer).
  wxWindow* widget() const { return widget_; }
  // Where the controls that name this one as their parent live.
  virtual wxWindow* childParent(int /*tabPage*/) const { return widget_; }

  // Caption, place, visibility, enabled state and text colour; kinds add their own aspects.
  void update(Aspect aspect) override;
  // The window is closing: stop whatever runs on its own.
  virtual void stop() {}

protected:
  virtual void showCaption();

private:
  Control& control_;
  wxWindow* widget_;
};

// The peer of a control of any kind, with its widget created in parent at the designed place.
std::unique_ptr<ControlPeer> makeControlPeer(Control& control, wxWindow* parent, const Lifetime& lifetime);

// The peers of the kinds, one file each.
std::unique_ptr<ControlPeer> makeLabelPeer(Control& label, wxWindow* parent, const Lifetime& lifetime);
std::unique_ptr<ControlPeer> makeHyperLinkPeer(HyperLink& link, wxWindow* parent, const Lifetime& lifetime);
std::unique_ptr<ControlPeer> makeButtonPeer(Button& button, wxWindow* parent, const Lifetime& lifetime);
std::unique_ptr<ControlPeer> makeCheckBoxPeer(CheckBox& box, wxWindow* parent, const Lifetime& lifetime);
std::unique_ptr<ControlPeer> makeRadioButtonPeer(RadioButton& radio, wxWindow* parent, const Lifetime& lifetime);
std::unique_ptr<ControlPeer> makeEditBoxPeer(EditBox& edit, wxWindow* parent, const Lifetime& lifetime);
std::unique_ptr<ControlPeer> makeListBoxPeer(ListBox& list, wxWindow* parent, const Lifetime& lifetime);
std::unique_ptr<ControlPeer> makeComboBoxPeer(ComboBox& combo, wxWindow* parent, const Lifetime& lifetime);
std::unique_ptr<ControlPeer> makeReportListPeer(ReportList& report, wxWindow* parent, const Lifetime& lifetime);
std::unique_ptr<ControlPeer> makeSliderPeer(Slider& slider, wxWindow* parent, const Lifetime& lifetime);
std::unique_ptr<ControlPeer> makeSpinBoxPeer(SpinBox& spin, wxWindow* parent, const Lifetime& lifetime);
std::unique_ptr<ControlPeer> makeTabControlPeer(TabControl& tabs, wxWindow* parent, const Lifetime& lifetime);
std::unique_ptr<ControlPeer> makeGroupBoxPeer(GroupBox& group, wxWindow* parent);
std::unique_ptr<ControlPeer> makePictureBoxPeer(PictureBox& picture, wxWindow* parent, const Lifetime& lifetime);
std::unique_ptr<ControlPeer> makeStatusBarPeer(StatusBar& bar, wxWindow* parent, const Lifetime& lifetime);
std::unique_ptr<ControlPeer> makeHtmlBrowserPeer(HtmlBrowser& browser, wxWindow* parent, const Lifetime& lifetime);
std::unique_ptr<ControlPeer> makeTimerPeer(Timer& timer, const Lifetime& lifetime);

// The designed place of a control, for its widget's constructor.
inline wxPoint designedPosition(const Control& c) { return {c.rect().left, c.rect().top}; }
inline wxSize designedSize(const Control& c) { return {c.rect().width, c.rect().height}; }

// Sets the state every kind shares (visibility, enabled, text colour) on a new widget.
void applyCommonState(const Control& control, wxWindow& widget);
void showTextColour(const Control& control, wxWindow& widget);

} // namespace ui::wx
