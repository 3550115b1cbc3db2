#include "ui/wx/compact_style.h"

#include <gtk/gtk.h>
#include <wx/window.h>

namespace ui::wx {

namespace {

// A Chinese font a point below the designs' 9 pt, as WenQuanYi's lines are taller than Windows'
// and a 24-pixel check box must hold two; widgets without GTK's generous padding. Multi-line
// boxes keep a larger font: designs lay controls over their blank lines, 15 pixels apart.
constexpr const char* kFont = "WenQuanYi Micro Hei 8";
constexpr const char* kCss = R"css(
button { padding: 0 4px; min-height: 0; min-width: 0; }
entry { padding: 0 3px; min-height: 0; }
combobox button { padding: 0 4px; min-height: 0; }
checkbutton, radiobutton { padding: 0; min-height: 0; }
check, radio { margin: 0 2px 0 0; min-width: 12px; min-height: 12px; }
scale { padding: 0 4px; min-height: 0; }
scale trough { min-height: 4px; }
scale slider { min-width: 12px; min-height: 12px; margin: -5px; }
notebook > header { padding: 0; }
notebook > header > tabs { margin: 0; }
notebook tab { padding: 0 2px; margin: 0; min-height: 0; min-width: 0; }
menubar > menuitem { padding: 2px 6px; min-height: 0; }
menu menuitem { padding: 3px 6px; min-height: 0; }
treeview.view { padding-top: 0; padding-bottom: 0; -GtkTreeView-vertical-separator: 0; }
textview { font-size: 12px; }
)css";

} // namespace

void applyCompactStyle() {
  GtkSettings* settings = gtk_settings_get_default();
  if (!settings) return;
  g_object_set(settings, "gtk-font-name", kFont, nullptr);
  GtkCssProvider* provider = gtk_css_provider_new();
  gtk_css_provider_load_from_data(provider, kCss, -1, nullptr);
  gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(provider),
                                            GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(provider);
}

void wrapButtonCaption(wxWindow& button) {
  GtkWidget* label = gtk_bin_get_child(GTK_BIN(button.GetHandle()));
  if (!label || !GTK_IS_LABEL(label)) return;
  gtk_label_set_line_wrap(GTK_LABEL(label), TRUE);
  gtk_label_set_line_wrap_mode(GTK_LABEL(label), PANGO_WRAP_WORD_CHAR);
}

} // namespace ui::wx
