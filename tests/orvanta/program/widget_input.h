#pragma once
// What a user's pick in a drop-down list and a press of a button send, for tests that drive wx
// widgets in-process.

#include <wx/button.h>
#include <wx/choice.h>

namespace gui_test {

inline void pick(wxChoice& choice, int entry) {
  choice.SetSelection(entry);
  wxCommandEvent event(wxEVT_CHOICE, choice.GetId());
  event.SetInt(entry);
  event.SetEventObject(&choice);
  choice.ProcessWindowEvent(event);
}

inline void press(wxButton& button) {
  wxCommandEvent event(wxEVT_BUTTON, button.GetId());
  event.SetEventObject(&button);
  button.ProcessWindowEvent(event);
}

} // namespace gui_test
