#include "platform/linux/linux_foreign_windows.h"

#include <cstdlib>

namespace platform {

namespace {

// The second of the two NUL-terminated strings of WM_CLASS; empty when it has none.
std::string classPart(const std::string& wmClass) {
  size_t end = wmClass.find('\0');
  if (end == std::string::npos) return {};
  std::string rest = wmClass.substr(end + 1);
  return rest.substr(0, rest.find('\0'));
}

std::string windowText(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t netWmName) {
  XcbProperty netName = readProperty(connection, window, netWmName);
  if (netName.type != XCB_ATOM_NONE) return netName.bytes;
  XcbProperty name = readProperty(connection, window, XCB_ATOM_WM_NAME);
  return name.type == XCB_ATOM_STRING ? latin1ToUtf8(name.bytes) : name.bytes;
}

} // namespace

xcb_connection_t* LinuxForeignWindows::connection() {
  if (!connection_ || xcb_connection_has_error(connection_.get())) {
    connection_ = connectToDisplay(&root_);
    if (connection_) netWmName_ = internAtom(connection_.get(), "_NET_WM_NAME");
  }
  return connection_.get();
}

ForeignWindow LinuxForeignWindows::windowUnderPointer() {
  xcb_connection_t* c = connection();
  if (!c) return {};
  xcb_window_t window = root_;
  constexpr int kMaxDepth = 64; // a tree deeper than this is not a real desktop
  for (int depth = 0; depth < kMaxDepth; ++depth) {
    xcb_query_pointer_reply_t* pointer = xcb_query_pointer_reply(c, xcb_query_pointer(c, window), nullptr);
    if (!pointer) return {};
    xcb_window_t child = pointer->child;
    std::free(pointer);
    if (child == XCB_WINDOW_NONE) return {};
    window = child;
    XcbProperty wmClass = readProperty(c, window, XCB_ATOM_WM_CLASS);
    if (wmClass.type != XCB_ATOM_NONE) return {window, classPart(wmClass.bytes), windowText(c, window, netWmName_)};
  }
  return {};
}

bool LinuxForeignWindows::insertText(WindowHandle, const std::string&) { return false; }

bool LinuxForeignWindows::pressButton(WindowHandle) { return false; }

} // namespace platform
