/*
 * Checks the mapping from virtual key codes to X key symbols, then sends real key presses, clicks
 * and pointer moves through the X server. A test window on its own connection receives the events,
 * so what is compared is what another program would see. Key tests must focus that window before
 * sending, since the server delivers keys to the focused window. Events are consumed in order, and
 * leftovers are dropped or waited for so that one step does not read another's.
 */
#include "platform/linux/linux_input.h"
#include "platform/linux/virtual_keys.h"
#include "tests/platform/x_test_window.h"

#include <X11/XKBlib.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <set>

namespace {

using platform::LinuxInput;
using platform::MouseButton;
using platform::Point;
using testing_support::XTestWindow;

// The command editor's key list: digits, letters, F1-F16 and the special keys, in list order.
std::vector<int> editorKeyCodes() {
  std::vector<int> codes;
  for (int code = 0x30; code <= 0x39; ++code) codes.push_back(code);
  for (int code = 0x41; code <= 0x5A; ++code) codes.push_back(code);
  for (int code = 0x70; code <= 0x7F; ++code) codes.push_back(code);
  // 35 special keys, which with 10 digits, 26 letters and 16 function keys make the 87 that the
  // size check expects.
  for (int code : {0x03, 0x08, 0x09, 0x0D, 0x10, 0x11, 0x12, 0x13, 0x14, 0x90, 0x91, 0x1B,
                   0x20, 0x21, 0x22, 0x24, 0x23, 0x25, 0x26, 0x27, 0x28, 0x2D, 0x2E, 0xBA,
                   0xBB, 0xBC, 0xBD, 0xBE, 0xBF, 0xC0, 0xDB, 0xDD, 0xDC, 0xDE, 0x5B})
    codes.push_back(code);
  return codes;
}

TEST(VirtualKeys, EveryListedKeyHasItsOwnSymbol) {
  std::vector<int> codes = editorKeyCodes();
  ASSERT_EQ(codes.size(), 87u);
  // A set drops duplicates, so its size falls below the number of codes if two keys share a
  // symbol.
  std::set<std::uint32_t> symbols;
  for (int code : codes) {
    std::uint32_t symbol = platform::keysymForVirtualKey(code);
    EXPECT_NE(symbol, 0u) << "code " << code;
    symbols.insert(symbol);
  }
  EXPECT_EQ(symbols.size(), codes.size());
}

TEST(VirtualKeys, SpotChecks) {
  EXPECT_EQ(platform::keysymForVirtualKey(0x11), static_cast<std::uint32_t>(XK_Control_L));
  EXPECT_EQ(platform::keysymForVirtualKey('V'), static_cast<std::uint32_t>(XK_v));
  EXPECT_EQ(platform::keysymForVirtualKey(0x7F), static_cast<std::uint32_t>(XK_F16));
  EXPECT_EQ(platform::keysymForVirtualKey(0xBF), static_cast<std::uint32_t>(XK_slash));
  EXPECT_EQ(platform::keysymForVirtualKey(0xDC), static_cast<std::uint32_t>(XK_backslash));
  EXPECT_EQ(platform::keysymForVirtualKey(0x5B), static_cast<std::uint32_t>(XK_Super_L));
  // Includes the direct neighbours of mapped codes: 0x5C follows 0x5B, and 0x80 follows F16 at
  // 0x7F.
  for (int code : {0, -1, 0x07, 0x5C, 0x80, 0xFF, 0x1000})
    EXPECT_EQ(platform::keysymForVirtualKey(code), 0u) << "code " << code;
}

class InputTest : public ::testing::Test {
protected:
  void SetUp() override { SKIP_WITHOUT_DISPLAY(); }

  // Whether any level of the key code carries the symbol, as the server maps it now.
  static bool codeCarries(Display* display, unsigned keycode, KeySym symbol) {
    int perCode = 0;
    // Asks for a single key code; the server returns perCode symbols for it in an array that the
    // caller must free.
    KeySym* symbols = XGetKeyboardMapping(display, static_cast<KeyCode>(keycode), 1, &perCode);
    bool found = false;
    for (int i = 0; i < perCode; ++i) found = found || symbols[i] == symbol;
    XFree(symbols);
    return found;
  }
};

TEST_F(InputTest, CombinationGoesDownInOrderAndUpInReverse) {
  XTestWindow target({});
  target.focus();
  LinuxInput input;

  input.pressKeys({0x11, 0x10, 'C'});

  std::vector<std::pair<int, KeySym>> events;
  // Three keys, each pressed and released, make six events. The check does not block, so each
  // event gets up to 2500 tries 2 ms apart, about 5 seconds, before the test gives up.
  for (int i = 0; i < 6; ++i) {
    XEvent event;
    bool got = false;
    for (int attempt = 0; attempt < 2500 && !got; ++attempt) {
      got = XCheckWindowEvent(target.display(), target.window(), KeyPressMask | KeyReleaseMask, &event);
      if (!got) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(got) << "event " << i;
    // Group 0, level 0 gives the unshifted symbol, which is why the C key is expected as XK_c
    // although Shift is held.
    events.emplace_back(event.type, XkbKeycodeToKeysym(target.display(), static_cast<KeyCode>(event.xkey.keycode), 0, 0));
  }
  const std::vector<std::pair<int, KeySym>> expected = {
      {KeyPress, XK_Control_L},   {KeyPress, XK_Shift_L},   {KeyPress, XK_c},
      {KeyRelease, XK_c},         {KeyRelease, XK_Shift_L}, {KeyRelease, XK_Control_L}};
  EXPECT_EQ(events, expected);
}

TEST_F(InputTest, EveryListedKeyArrivesAsItsSymbol) {
  XTestWindow target({});
  target.focus();
  LinuxInput input;
  for (int code : editorKeyCodes()) {
    SCOPED_TRACE(code);
    // Lock keys go twice, so that the display's lock state stays as it was.
    bool lock = code == 0x14 || code == 0x90 || code == 0x91;
    for (int time = 0; time < (lock ? 2 : 1); ++time) input.pressKeys({code});
    auto press = target.waitFor(KeyPress);
    ASSERT_TRUE(press);
    // Any level is accepted, because a symbol need not sit on the unshifted level of the key that
    // carries it.
    EXPECT_TRUE(codeCarries(target.display(), press->xkey.keycode, platform::keysymForVirtualKey(code)));
    // Without this the release, or the second press of a lock key, would be taken for the next
    // code's events.
    XSync(target.display(), True); // drop the rest of this key's events
  }
}

TEST_F(InputTest, KeysWithoutASymbolAreLeftOut) {
  XTestWindow target({});
  target.focus();
  LinuxInput input;

  // Only 'A' has a symbol. The other codes, before and after it, must neither stop the combination
  // nor produce a press of their own.
  input.pressKeys({0, 0x07, 'A', -1});

  auto press = target.waitFor(KeyPress);
  ASSERT_TRUE(press);
  EXPECT_EQ(XkbKeycodeToKeysym(target.display(), static_cast<KeyCode>(press->xkey.keycode), 0, 0),
            static_cast<KeySym>(XK_a));
  ASSERT_TRUE(target.waitFor(KeyRelease));
  EXPECT_FALSE(target.waitFor(KeyPress, std::chrono::milliseconds(200)));
}

TEST_F(InputTest, ClicksLandOnTheWindowAtThePosition) {
  XTestWindow target({.x = 300, .y = 200, .width = 100, .height = 80});
  LinuxInput input;
  struct Case {
    MouseButton button;
    int count;
    unsigned xButton;
  };
  for (const Case& c : {Case{MouseButton::Left, 1, Button1}, Case{MouseButton::Left, 2, Button1},
                        Case{MouseButton::Right, 1, Button3}, Case{MouseButton::Right, 2, Button3}}) {
    SCOPED_TRACE(c.count);
    // The window's corner is at (300, 200), so screen position (310, 230) arrives as (10, 30)
    // inside it.
    input.click({310, 230}, c.button, c.count);
    for (int i = 0; i < c.count; ++i) {
      auto press = target.waitFor(ButtonPress);
      ASSERT_TRUE(press);
      EXPECT_EQ(press->xbutton.button, c.xButton);
      EXPECT_EQ(press->xbutton.x, 10);
      EXPECT_EQ(press->xbutton.y, 30);
      ASSERT_TRUE(target.waitFor(ButtonRelease));
    }
    // A short wait shows that no press beyond the requested count follows.
    EXPECT_FALSE(target.waitFor(ButtonPress, std::chrono::milliseconds(100)));
    EXPECT_EQ(input.pointerPosition(), (Point{310, 230}));
  }
}

TEST_F(InputTest, PositionsOffTheScreenAreHeldAtItsEdge) {
  LinuxInput input;
  Display* display = XOpenDisplay(nullptr);
  // The size is read from the server, so the expected edges hold for whatever screen is in use.
  int width = DisplayWidth(display, DefaultScreen(display));
  int height = DisplayHeight(display, DefaultScreen(display));
  XCloseDisplay(display);

  // The last valid position is the size less one. On a 1280x800 screen (-50, 1300) is held at (0,
  // 799), and (3840, -1) below at (1279, 0).
  input.click({-50, height + 500}, MouseButton::Left, 1);
  EXPECT_EQ(input.pointerPosition(), (Point{0, height - 1}));
  input.click({width * 3, -1}, MouseButton::Right, 1);
  EXPECT_EQ(input.pointerPosition(), (Point{width - 1, 0}));
}

} // namespace
