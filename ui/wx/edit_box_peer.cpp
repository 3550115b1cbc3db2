/*
 * Keeps a wx text control and its EditBox model in step, both ways. Typing fires wxEVT_TEXT, which
 * stores the text in the model and then raises Changed; model changes come back through update and
 * showCaption. The comparison in showCaption and its use of ChangeValue keep the two directions
 * from feeding each other.
 */
#include "ui/wx/control_peer.h"
#include "ui/wx/fonts.h"
#include "ui/wx/text.h"

#include <wx/textctrl.h>

namespace ui::wx {

namespace {

class EditBoxPeer : public ControlPeer {
public:
  EditBoxPeer(EditBox& edit, wxTextCtrl* widget) : ControlPeer(edit, widget), edit_(edit), widget_(widget) {}

  void update(Aspect aspect) override {
    if (aspect != Aspect::Selection) {
      ControlPeer::update(aspect);
      return;
    }
    long start = positionOf(edit_.text(), edit_.selectionStart());
    widget_->SetSelection(start, positionOf(edit_.text(), edit_.selectionEnd()));
    widget_->ShowPosition(start);
  }

protected:
  void showCaption() override {
    const wxString text = toWx(edit_.text());
    if (widget_->GetValue() == text) return; // the user's own typing coming back
    // ChangeValue, unlike SetValue, sends no wxEVT_TEXT, so text set by the program does not raise
    // Changed through the handler below.
    widget_->ChangeValue(text);
    if (edit_.isMultiLine()) widget_->ShowPosition(widget_->GetLastPosition());
  }

private:
  EditBox& edit_;
  wxTextCtrl* widget_;
};

} // namespace

std::unique_ptr<ControlPeer> makeEditBoxPeer(EditBox& edit, wxWindow* parent, const Lifetime& lifetime) {
  long style = 0;
  if (edit.isMultiLine()) style |= wxTE_MULTILINE;
  if (edit.isReadOnly()) style |= wxTE_READONLY;
  auto* widget = new wxTextCtrl(parent, wxID_ANY, toWx(edit.text()), designedPosition(edit), designedSize(edit), style);
  applyTextStyle(edit.textStyle(), *widget);
  applyCommonState(edit, *widget);
  bindWhileAlive(*widget, wxEVT_TEXT, lifetime, [&edit, widget](wxCommandEvent&) {
    // The model gets the text first, so a Changed handler already reads the new value from it.
    edit.setText(edit.isMultiLine() ? fromWxLines(widget->GetValue()) : fromWx(widget->GetValue()));
    edit.raise(Event::Changed);
  });
  return std::make_unique<EditBoxPeer>(edit, widget);
}

} // namespace ui::wx
