/*
 * Opens X connections and wraps single XCB requests, each of which sends its request and waits for
 * the reply. Replies are allocated by XCB and freed here after their contents are copied; a failed
 * request yields a null reply and so an empty value.
 */
#include "platform/linux/xcb_connection.h"

#include <cstdlib>

namespace platform {

XcbConnection connectToDisplay(xcb_window_t* root) {
  int screenNumber = 0;
  // xcb_connect returns an object even on failure, so the error test decides, and the deleter
  // releases it either way.
  XcbConnection connection(xcb_connect(nullptr, &screenNumber));
  if (xcb_connection_has_error(connection.get())) return nullptr;
  if (root) {
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    // The display's screen number counts along this list: for ":0.1" one step leads to the second
    // screen.
    for (int i = 0; i < screenNumber && screens.rem; ++i) xcb_screen_next(&screens);
    if (!screens.rem) return nullptr;
    *root = screens.data->root;
  }
  return connection;
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
  auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::string_view(name).size()), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  if (!reply) return XCB_ATOM_NONE;
  xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

XcbProperty readProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, bool deleteIt) {
  // The length is counted in 32-bit units: this asks for everything there is.
  auto cookie = xcb_get_property(connection, deleteIt, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0,
                                 UINT32_MAX / 4);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
  XcbProperty result;
  if (!reply) return result;
  // A property that does not exist still gets a reply, with type XCB_ATOM_NONE and no bytes.
  result.type = reply->type;
  auto length = static_cast<size_t>(xcb_get_property_value_length(reply));
  result.bytes.assign(static_cast<const char*>(xcb_get_property_value(reply)), length);
  std::free(reply);
  return result;
}

std::string latin1ToUtf8(std::string_view latin1) {
  std::string utf8;
  for (char c : latin1) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      utf8 += c;
    } else {
      // The top two bits go into the first byte and the low six into the second: 0xE9 becomes 0xC3
      // 0xA9.
      utf8 += static_cast<char>(0xC0 | (byte >> 6));
      utf8 += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return utf8;
}

} // namespace platform
