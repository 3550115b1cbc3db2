#include "platform/linux/linux_input.h"

#include "platform/linux/virtual_keys.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <algorithm>
#include <map>

namespace platform {

// Symbols the keyboard map lacks are put on spare key codes when first pressed and stay there
// until the connection closes: taking them away right after the press could change the map
// before the receiving program has looked the key up.
struct LinuxInput::Connection {
  Display* display;
  std::map<KeySym, KeyCode> borrowed;

  explicit Connection(Display* d) : display(d) {}
  ~Connection() {
    KeySym none = NoSymbol;
    for (auto [symbol, code] : borrowed) XChangeKeyboardMapping(display, code, 1, &none, 1);
    XCloseDisplay(display);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // 0 when the symbol is on no key and no spare key code is left.
  KeyCode keyCodeFor(KeySym symbol);
};

namespace {

// Key codes that carry no symbol at all, usable to hold a missing one for a moment.
std::vector<KeyCode> spareKeyCodes(Display* display) {
  int first = 0, last = 0, perCode = 0;
  XDisplayKeycodes(display, &first, &last);
  KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(first), last - first + 1, &perCode);
  std::vector<KeyCode> spare;
  if (!map) return spare;
  for (int code = last; code >= first; --code) { // from the top: the lower codes are real keys
    const KeySym* symbols = map + (code - first) * perCode;
    if (std::all_of(symbols, symbols + perCode, [](KeySym s) { return s == NoSymbol; }))
      spare.push_back(static_cast<KeyCode>(code));
  }
  XFree(map);
  return spare;
}

} // namespace

LinuxInput::LinuxInput() = default;
LinuxInput::~LinuxInput() = default;

LinuxInput::Connection* LinuxInput::connection() {
  if (!tried_) {
    tried_ = true;
    if (Display* display = XOpenDisplay(nullptr)) {
      int event = 0, error = 0, major = 0, minor = 0;
      if (XTestQueryExtension(display, &event, &error, &major, &minor)) {
        connection_ = std::make_unique<Connection>(display);
      } else {
        XCloseDisplay(display);
      }
    }
  }
  return connection_.get();
}

KeyCode LinuxInput::Connection::keyCodeFor(KeySym symbol) {
  if (KeyCode code = XKeysymToKeycode(display, symbol)) return code;
  if (auto known = borrowed.find(symbol); known != borrowed.end()) return known->second;
  std::vector<KeyCode> spare = spareKeyCodes(display);
  if (spare.empty()) return 0;
  XChangeKeyboardMapping(display, spare.front(), 1, &symbol, 1);
  XSync(display, False); // the server must know the symbol before the key goes down
  borrowed[symbol] = spare.front();
  return spare.front();
}

void LinuxInput::pressKeys(const std::vector<int>& virtualKeys) {
  Connection* c = connection();
  if (!c) return;
  std::vector<KeyCode> codes;
  for (int virtualKey : virtualKeys) {
    KeySym symbol = keysymForVirtualKey(virtualKey);
    if (symbol == NoSymbol) continue;
    if (KeyCode code = c->keyCodeFor(symbol)) codes.push_back(code);
  }
  for (KeyCode code : codes) XTestFakeKeyEvent(c->display, code, True, CurrentTime);
  for (auto code = codes.rbegin(); code != codes.rend(); ++code)
    XTestFakeKeyEvent(c->display, *code, False, CurrentTime);
  XSync(c->display, False);
}

void LinuxInput::click(Point at, MouseButton button, int count) {
  Connection* c = connection();
  if (!c) return;
  Display* display = c->display;
  int screen = DefaultScreen(display);
  int x = std::clamp(at.x, 0, DisplayWidth(display, screen) - 1);
  int y = std::clamp(at.y, 0, DisplayHeight(display, screen) - 1);
  unsigned buttonNumber = button == MouseButton::Left ? 1 : 3;

  XTestFakeMotionEvent(display, screen, x, y, CurrentTime);
  for (int i = 0; i < count; ++i) {
    XTestFakeButtonEvent(display, buttonNumber, True, CurrentTime);
    XTestFakeButtonEvent(display, buttonNumber, False, CurrentTime);
  }
  XSync(display, False);
}

Point LinuxInput::pointerPosition() {
  Connection* c = connection();
  if (!c) return {};
  Display* display = c->display;
  Window root = 0, child = 0;
  int rootX = 0, rootY = 0, windowX = 0, windowY = 0;
  unsigned mask = 0;
  if (!XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &windowX,
                     &windowY, &mask))
    return {};
  return {rootX, rootY};
}

} // namespace platform
