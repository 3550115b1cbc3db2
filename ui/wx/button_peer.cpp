#include "ui/wx/control_peer.h"
#include "ui/wx/text.h"

#include <gtk/gtk.h>
#include <wx/button.h>

namespace ui::wx {

namespace {

// A caption wider than its button goes on over more lines, as Windows buttons show it, instead
// of being cut off at both sides.
void wrapCaption(wxButton& button) {
  GtkWidget* child = gtk_bin_get_child(GTK_BIN(button.GetHandle()));
  if (!GTK_IS_LABEL(child)) return;
  gtk_label_set_line_wrap(GTK_LABEL(child), TRUE);
  gtk_label_set_line_wrap_mode(GTK_LABEL(child), PANGO_WRAP_WORD_CHAR);
  gtk_label_set_justify(GTK_LABEL(child), GTK_JUSTIFY_CENTER);
}

} // namespace

std::unique_ptr<ControlPeer> makeButtonPeer(Button& button, wxWindow* parent, const Lifetime& lifetime) {
  auto* widget = new wxButton(parent, wxID_ANY, toWx(button.caption()), designedPosition(button), designedSize(button));
  wrapCaption(*widget);
  applyCommonState(button, *widget);
  bindWhileAlive(*widget, wxEVT_BUTTON, lifetime, [&button](wxCommandEvent&) { button.click(); });
  return std::make_unique<ControlPeer>(button, widget);
}

} // namespace ui::wx
