// A small GTK chat window for the accessibility tests: a one-line entry, a multi-line text view
// and a "发送(S)" button, at a fixed place on the screen. Once it is on screen it writes the
// screen centre of each control ("entry X Y", "view X Y", "button X Y", then "ready"); each
// click on the button writes "clicked <entry text>|<view text>", each selection made in the
// entry "selected <text>". It runs until killed.

#include <gtk/gtk.h>

#include <cstdio>
#include <string>

namespace {

GtkWidget* entry;
GtkWidget* view;

std::string viewText() {
  GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(view));
  GtkTextIter start, end;
  gtk_text_buffer_get_bounds(buffer, &start, &end);
  gchar* text = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
  std::string result = text;
  g_free(text);
  return result;
}

void onClicked(GtkButton*, gpointer) {
  std::printf("clicked %s|%s\n", gtk_entry_get_text(GTK_ENTRY(entry)), viewText().c_str());
  std::fflush(stdout);
}

void onSelectionMoved(GObject*, GParamSpec*, gpointer) {
  int start = 0, end = 0;
  if (!gtk_editable_get_selection_bounds(GTK_EDITABLE(entry), &start, &end)) return;
  gchar* selected = gtk_editable_get_chars(GTK_EDITABLE(entry), start, end);
  std::printf("selected %s\n", selected);
  std::fflush(stdout);
  g_free(selected);
}

void printCentre(const char* name, GtkWidget* widget) {
  GtkAllocation allocation;
  gtk_widget_get_allocation(widget, &allocation);
  int x = 0, y = 0;
  gdk_window_get_origin(gtk_widget_get_window(gtk_widget_get_toplevel(widget)), &x, &y);
  int inX = 0, inY = 0;
  gtk_widget_translate_coordinates(widget, gtk_widget_get_toplevel(widget), allocation.width / 2,
                                   allocation.height / 2, &inX, &inY);
  std::printf("%s %d %d\n", name, x + inX, y + inY);
}

gboolean reportPlaces(gpointer button) {
  printCentre("entry", entry);
  printCentre("view", view);
  printCentre("button", GTK_WIDGET(button));
  std::printf("ready\n");
  std::fflush(stdout);
  return G_SOURCE_REMOVE;
}

void onMapped(GtkWidget*, GdkEvent*, gpointer button) { g_idle_add(reportPlaces, button); }

} // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "聊天");
  gtk_window_move(GTK_WINDOW(window), 100, 100);
  gtk_window_set_default_size(GTK_WINDOW(window), 400, 260);

  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 8);
  entry = gtk_entry_new();
  g_signal_connect(entry, "notify::cursor-position", G_CALLBACK(onSelectionMoved), nullptr);
  view = gtk_text_view_new();
  gtk_widget_set_size_request(view, -1, 120);
  GtkWidget* button = gtk_button_new_with_mnemonic("发送(_S)");
  g_signal_connect(button, "clicked", G_CALLBACK(onClicked), nullptr);
  gtk_box_pack_start(GTK_BOX(box), entry, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), view, TRUE, TRUE, 0);
  gtk_box_pack_start(GTK_BOX(box), button, FALSE, FALSE, 0);
  gtk_container_add(GTK_CONTAINER(window), box);

  g_signal_connect(window, "map-event", G_CALLBACK(onMapped), button);
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
