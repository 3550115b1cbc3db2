// A window for end-to-end tests that another program types into. It takes the keyboard focus
// (there is no window manager on the virtual display), shows one text entry and reports on
// stdout, one line each, tab-separated:
//   ready  <X window id>                 once it has the focus
//   key    down|up  <key name>  <mods>   every key event; mods "ctrl+shift+alt+super" or "none"
//   text   <the entry's text>            after every change of the entry
//   focus  in|out                        when the focus comes or goes
// Its own pointer is warped inside it, so that a focus reverting to the pointer stays here.

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <X11/Xlib.h>
#include <cstdio>
#include <string>

namespace {

void report(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

std::string modifiers(guint state) {
  std::string text;
  auto add = [&text](const char* name) { text += (text.empty() ? "" : "+") + std::string(name); };
  if (state & GDK_CONTROL_MASK) add("ctrl");
  if (state & GDK_SHIFT_MASK) add("shift");
  if (state & GDK_MOD1_MASK) add("alt");
  if (state & (GDK_SUPER_MASK | GDK_MOD4_MASK)) add("super");
  return text.empty() ? "none" : text;
}

gboolean onKey(GtkWidget*, GdkEventKey* event, gpointer) {
  const char* name = gdk_keyval_name(gdk_keyval_to_lower(event->keyval));
  report(std::string("key\t") + (event->type == GDK_KEY_PRESS ? "down" : "up") + "\t" + (name ? name : "?") + "\t" +
         modifiers(event->state));
  // The entry is all there is to focus: Tab would only take the focus away from it.
  if (event->keyval == GDK_KEY_Tab || event->keyval == GDK_KEY_ISO_Left_Tab) return TRUE;
  return FALSE; // the entry gets the key
}

void onTextChanged(GtkEditable* entry, gpointer) { report(std::string("text\t") + gtk_entry_get_text(GTK_ENTRY(entry))); }

bool announced = false;

gboolean onFocus(GtkWidget* window, GdkEventFocus* event, gpointer) {
  report(event->in ? "focus\tin" : "focus\tout");
  if (event->in && !announced) {
    announced = true;
    report("ready\t" + std::to_string(GDK_WINDOW_XID(gtk_widget_get_window(window))));
  }
  return FALSE;
}

gboolean onMapped(GtkWidget* window, GdkEvent*, gpointer) {
  GdkWindow* own = gtk_widget_get_window(window);
  Display* display = GDK_WINDOW_XDISPLAY(own);
  XWarpPointer(display, 0, GDK_WINDOW_XID(own), 0, 0, 0, 0, 20, 20);
  XSetInputFocus(display, GDK_WINDOW_XID(own), RevertToPointerRoot, CurrentTime);
  XFlush(display);
  return FALSE;
}

} // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "key echo");
  gtk_window_set_default_size(GTK_WINDOW(window), 320, 60);
  gtk_window_move(GTK_WINDOW(window), 700, 400); // clear of Orvanta's main window at the top left
  GtkWidget* entry = gtk_entry_new();
  gtk_container_add(GTK_CONTAINER(window), entry);

  g_signal_connect(window, "key-press-event", G_CALLBACK(onKey), nullptr);
  g_signal_connect(window, "key-release-event", G_CALLBACK(onKey), nullptr);
  g_signal_connect(window, "focus-in-event", G_CALLBACK(onFocus), nullptr);
  g_signal_connect(window, "focus-out-event", G_CALLBACK(onFocus), nullptr);
  g_signal_connect(window, "map-event", G_CALLBACK(onMapped), nullptr);
  g_signal_connect(entry, "changed", G_CALLBACK(onTextChanged), nullptr);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);

  gtk_widget_show_all(window);
  gtk_widget_grab_focus(entry);
  gtk_main();
  return 0;
}
