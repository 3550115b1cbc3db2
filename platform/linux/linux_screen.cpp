/*
 * Measures and photographs the root window through GDK, and asks logind to lock the session. Each
 * capture or snapshot fetches a new picture and frees it on return, so nothing is cached.
 * Switching the display off uses a short-lived X connection of its own, apart from GDK's.
 */
#include "platform/linux/linux_screen.h"

#include "platform/linux/picture_files.h"

#include <X11/Xlib.h>
#include <X11/extensions/dpms.h>
#include <gdk/gdk.h>

namespace platform {

namespace {

// The root window of the default display; null without an X display.
GdkWindow* rootWindow() {
  if (!gdk_display_get_default()) {
    // Has an effect only before GDK opens a display, hence the check above; a default display
    // already opened by the program is used as it is.
    gdk_set_allowed_backends("x11");
    if (!gdk_init_check(nullptr, nullptr)) return nullptr;
  }
  return gdk_get_default_root_window();
}

// Owns one reference to the fetched picture and drops it on every return path; pixbuf stays null
// when there is no root window or the fetch fails.
struct ScreenPicture {
  GdkPixbuf* pixbuf = nullptr;

  ScreenPicture() {
    if (GdkWindow* root = rootWindow())
      pixbuf = gdk_pixbuf_get_from_window(root, 0, 0, gdk_window_get_width(root), gdk_window_get_height(root));
  }
  ~ScreenPicture() {
    if (pixbuf) g_object_unref(pixbuf);
  }
  ScreenPicture(const ScreenPicture&) = delete;
  ScreenPicture& operator=(const ScreenPicture&) = delete;
};

} // namespace

ScreenSize LinuxScreen::size() {
  GdkWindow* root = rootWindow();
  if (!root) return {};
  return {gdk_window_get_width(root), gdk_window_get_height(root)};
}

std::optional<common::RgbImage> LinuxScreen::capture() {
  ScreenPicture picture;
  if (!picture.pixbuf) return std::nullopt;
  return imageFromPixbuf(picture.pixbuf);
}

bool LinuxScreen::saveSnapshot(const std::filesystem::path& file) {
  ScreenPicture picture;
  return picture.pixbuf &&
         gdk_pixbuf_save(picture.pixbuf, file.c_str(), "jpeg", nullptr, "quality", "90", nullptr);
}

std::string LinuxScreen::encodeJpeg(const common::RgbImage& picture) { return platform::encodeJpeg(picture); }

bool LinuxScreen::lock() { return logind_.callForOwnSession("LockSession"); }

bool LinuxScreen::switchOff() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  // Asked through the core request first: DPMSQueryExtension complains on stderr when the
  // server lacks the extension (Xvfb does).
  int opcode = 0, event = 0, error = 0;
  // The order matters: the X server refuses to force a level while DPMS is disabled, so enabling
  // comes first, and the first step that fails ends the chain with false.
  bool done = XQueryExtension(display, "DPMS", &opcode, &event, &error) && DPMSCapable(display) &&
              DPMSEnable(display) && DPMSForceLevel(display, DPMSModeOff);
  XSync(display, False);
  XCloseDisplay(display);
  return done;
}

} // namespace platform
