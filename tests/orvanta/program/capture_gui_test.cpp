// The screen capture on the real toolkit and the real screen: a pattern window on the screen, a
// drag and a double click made with XTest, and exactly that rectangle of the screen, with
// neither the overlay nor a menu in it, in the JPEG saved on the desktop.

#include "orvanta/tools/capture/screen_capture.h"
#include "platform/fake/fake_clipboard.h"
#include "platform/fake/fake_desktop.h"
#include "platform/linux/linux_screen.h"
#include "tests/gui/gui_test.h"
#include "tests/support/temp_folder.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

constexpr int kBlock = 8;
constexpr int kColumns = 40, kRows = 30;

ui::Colour blockColour(int column, int row) {
  return ui::rgb(column * 53 % 256, row * 71 % 256, (column + row) * 97 % 256);
}

ui::WindowDesign patternDesign() {
  auto w = ui::hiddenWindowDesign("pattern", "pattern", {120, 90, kColumns * kBlock, kRows * kBlock}, ui::Border::Fixed);
  w.controls = {{.kind = ui::ControlKind::PictureBox, .name = "pattern", .rect = {0, 0, kColumns * kBlock, kRows * kBlock}}};
  return w;
}

ui::DrawList patternDrawing() {
  ui::DrawList drawing;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column)
      drawing.push_back(ui::FillRect{{column * kBlock, row * kBlock, kBlock, kBlock}, blockColour(column, row)});
  return drawing;
}

class CaptureGui : public gui_test::GuiTest {
protected:
  void SetUp() override {
    GuiTest::SetUp();
    if (IsSkipped()) return;
    display = XOpenDisplay(nullptr);
    int event = 0, error = 0, major = 0, minor = 0;
    if (!display || !XTestQueryExtension(display, &event, &error, &major, &minor)) GTEST_SKIP() << "no XTest";
    desktop.desktop = folder.path();
  }
  void TearDown() override {
    if (display) XCloseDisplay(display);
    GuiTest::TearDown();
  }

  // Each at a hand's pace: the toolkit sees the press before the moves that follow it.
  void motion(int x, int y) { act([&] { XTestFakeMotionEvent(display, -1, x, y, 0); }); }
  void button(bool down, unsigned int which = 1) { act([&] { XTestFakeButtonEvent(display, which, down, 0); }); }
  template <class Event> void act(Event event) {
    event();
    XFlush(display);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }
  // The window under the pointer covers the whole screen: the overlay is up.
  bool overlayUnderPointer() {
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int mask = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &x, &y, &mask);
    XWindowAttributes attributes{};
    return child && XGetWindowAttributes(display, child, &attributes) &&
           attributes.width == DisplayWidth(display, DefaultScreen(display)) && attributes.map_state == IsViewable;
  }

  Display* display = nullptr;
  testing_support::TempFolder folder;
  platform::LinuxScreen screen;
  platform::FakeClipboard clipboard;
  platform::FakeDesktop desktop;
};

TEST_F(CaptureGui, TheDraggedRectangleOfTheScreenIsSavedPixelForPixel) {
  auto pattern = open(patternDesign());
  auto& box = pattern->get<ui::PictureBox>("pattern");
  box.setDrawing(patternDrawing());
  pattern->show();
  ASSERT_TRUE(gui_test::settleUntil([&] { return widget(*pattern, "pattern")->IsShownOnScreen(); }));
  gui_test::settle();
  const wxPoint origin = widget(*pattern, "pattern")->ClientToScreen(wxPoint(0, 0));

  // Blocks 5..24 across and 4..19 down: 160 x 128 pixels.
  const int left = origin.x + 5 * kBlock, top = origin.y + 4 * kBlock;
  const int right = left + 20 * kBlock - 1, bottom = top + 16 * kBlock - 1;
  orvanta::ScreenCapture capture(*toolkit, screen, clipboard, desktop);
  // The overlay runs a modal loop of its own: the user's hand works from another thread, on a
  // connection of its own, once the overlay is up.
  std::atomic<bool> overlayGone = false;
  std::thread hand([&] {
    motion(left, top);
    for (int wait = 0; wait < 100 && !overlayUnderPointer(); ++wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // and has painted
    motion(left + 5, top + 5); // as a hand moves to where it presses
    motion(left, top);
    button(true);
    for (int step = 1; step <= 4; ++step) motion(left + (right - left) * step / 4, top + (bottom - top) * step / 4);
    button(false);
    motion((left + right) / 2, (top + bottom) / 2);
    for (bool down : {true, false, true, false}) button(down);
    // Should the drag or the double click not have taken, right clicks leave the overlay until
    // it is gone, however late it came up: the test fails, not hangs. (ESC needs the keyboard
    // focus, which the overlay did not always get without a window manager on a loaded machine.)
    for (int wait = 0; wait < 80 && !std::filesystem::exists(folder / "截图1.jpg"); ++wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    while (!overlayGone && !std::filesystem::exists(folder / "截图1.jpg")) {
      button(true, 3);
      button(false, 3);
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
  });
  capture.open();
  const bool taken = gui_test::settleUntil([&] { return std::filesystem::exists(folder / "截图1.jpg"); },
                                           std::chrono::seconds(15));
  overlayGone = true;
  hand.join();
  ASSERT_TRUE(taken);

  GError* error = nullptr;
  GdkPixbuf* saved = gdk_pixbuf_new_from_file((folder / "截图1.jpg").c_str(), &error);
  ASSERT_NE(saved, nullptr) << (error ? error->message : "");
  EXPECT_EQ(gdk_pixbuf_get_width(saved), right - left + 1);
  EXPECT_EQ(gdk_pixbuf_get_height(saved), bottom - top + 1);
  // The middle of every block has the block's colour, within what JPEG loses.
  const guchar* pixels = gdk_pixbuf_get_pixels(saved);
  const int stride = gdk_pixbuf_get_rowstride(saved), channels = gdk_pixbuf_get_n_channels(saved);
  int wrong = 0;
  for (int row = 0; row < 16; ++row)
    for (int column = 0; column < 20; ++column) {
      const guchar* p = pixels + (row * kBlock + kBlock / 2) * stride + (column * kBlock + kBlock / 2) * channels;
      const ui::Colour expected = blockColour(column + 5, row + 4);
      const int want[3] = {int(expected & 0xFF), int(expected >> 8 & 0xFF), int(expected >> 16 & 0xFF)};
      for (int c = 0; c < 3; ++c) wrong += std::abs(p[c] - want[c]) > 24;
    }
  EXPECT_EQ(wrong, 0);
  g_object_unref(saved);
  ASSERT_TRUE(clipboard.image());
  EXPECT_EQ(clipboard.image()->width, right - left + 1);
}

} // namespace
