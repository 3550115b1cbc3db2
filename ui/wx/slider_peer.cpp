/*
 * Keeps a wxSlider and its model in step both ways: range and position updates go to the widget,
 * and the user's moves are stored in the model before SliderMoved is raised, so handlers read the
 * new position.
 */
#include "ui/wx/control_peer.h"

#include <wx/slider.h>

namespace ui::wx {

namespace {

class SliderPeer : public ControlPeer {
public:
  SliderPeer(Slider& slider, wxSlider* widget) : ControlPeer(slider, widget), slider_(slider), widget_(widget) {}

  void update(Aspect aspect) override {
    if (aspect == Aspect::Range)
      widget_->SetRange(slider_.minimum(), slider_.maximum());
    else if (aspect == Aspect::Position) {
      // During a drag the model is given the widget's own value, so a position update coming back
      // finds both equal and leaves the widget alone.
      if (widget_->GetValue() != slider_.position()) widget_->SetValue(slider_.position());
    } else if (aspect != Aspect::Caption)
      ControlPeer::update(aspect);
  }

private:
  Slider& slider_;
  wxSlider* widget_;
};

} // namespace

std::unique_ptr<ControlPeer> makeSliderPeer(Slider& slider, wxWindow* parent, const Lifetime& lifetime) {
  auto* widget = new wxSlider(parent, wxID_ANY, slider.position(), slider.minimum(), slider.maximum(),
                              designedPosition(slider), designedSize(slider), wxSL_HORIZONTAL);
  applyCommonState(slider, *widget);
  bindWhileAlive(*widget, wxEVT_SLIDER, lifetime, [&slider, widget](wxCommandEvent&) {
    slider.setPosition(widget->GetValue());
    slider.raise(Event::SliderMoved);
  });
  return std::make_unique<SliderPeer>(slider, widget);
}

} // namespace ui::wx
