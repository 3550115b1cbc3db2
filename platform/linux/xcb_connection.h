#pragma once
// Small helpers over an XCB connection: errors come back as values, never through a process-wide
// handler, so a window that vanishes meanwhile costs nothing but an empty answer.

#include <memory>
#include <string>
#include <xcb/xcb.h>

namespace platform {

struct XcbConnectionDeleter {
  void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
// Null when $DISPLAY names no reachable X server.
using XcbConnection = std::unique_ptr<xcb_connection_t, XcbConnectionDeleter>;

XcbConnection connectToDisplay(xcb_window_t* root = nullptr);

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name);

struct XcbProperty {
  xcb_atom_t type = XCB_ATOM_NONE;
  std::string bytes;
};
XcbProperty readProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                         bool deleteIt = false);

// Latin-1 bytes (the X STRING type) as UTF-8.
std::string latin1ToUtf8(std::string_view latin1);

} // namespace platform
