/*
 * Reads the clipboard through GTK and hands out copies, freeing what GTK returned.
 * toolkitOwnsClipboard is the question to ask first: it also tests that a display is open, which
 * the two readers take for granted.
 */
#include "platform/linux/toolkit_clipboard.h"

#include "platform/linux/picture_files.h"

#include <gtk/gtk.h>

namespace platform {

namespace {

GtkClipboard* clipboard() {
  return gtk_clipboard_get_for_display(gdk_display_get_default(), GDK_SELECTION_CLIPBOARD);
}

} // namespace

bool toolkitOwnsClipboard() {
  GdkDisplay* display = gdk_display_get_default();
  // The owner is known to GDK only when GDK created it, in this process.
  return display && gdk_selection_owner_get_for_display(display, GDK_SELECTION_CLIPBOARD);
}

std::string toolkitClipboardText() {
  // The wait runs the GTK main loop, so other events may be handled before it returns.
  gchar* text = gtk_clipboard_wait_for_text(clipboard());
  if (!text) return {};
  std::string copy = text;
  g_free(text);
  return copy;
}

std::optional<common::RgbImage> toolkitClipboardImage() {
  GdkPixbuf* pixbuf = gtk_clipboard_wait_for_image(clipboard());
  if (!pixbuf) return std::nullopt;
  auto image = imageFromPixbuf(pixbuf);
  g_object_unref(pixbuf);
  return image;
}

} // namespace platform
