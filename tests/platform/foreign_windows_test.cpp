#include "platform/linux/linux_foreign_windows.h"
#include "platform/linux/linux_input.h"
#include "tests/platform/x_test_window.h"

#include <gtest/gtest.h>

namespace {

using platform::ForeignWindow;
using platform::LinuxForeignWindows;
using testing_support::XTestWindow;

class ForeignWindowsTest : public ::testing::Test {
protected:
  void SetUp() override { SKIP_WITHOUT_DISPLAY(); }

  void pointAt(int x, int y) {
    Display* display = XOpenDisplay(nullptr);
    XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, x, y);
    XSync(display, False);
    XCloseDisplay(display);
  }

  LinuxForeignWindows windows;
};

TEST_F(ForeignWindowsTest, FindsTheWindowUnderThePointerWithClassAndText) {
  XTestWindow input({.x = 50, .y = 50, .width = 100, .height = 60, .wmClass = "RichEdit20A", .netWmName = ""});
  XTestWindow button({.x = 200, .y = 50, .width = 80, .height = 30, .wmClass = "Button",
                      .wmClassInstance = "qq", .netWmName = "发送(S)", .wmName = "old name"});
  XTestWindow latin({.x = 300, .y = 50, .width = 80, .height = 30, .wmClass = "Legacy", .wmName = "caf\xE9"});

  pointAt(60, 70);
  EXPECT_EQ(windows.windowUnderPointer(), (ForeignWindow{input.window(), "RichEdit20A", ""}));
  pointAt(210, 60);
  EXPECT_EQ(windows.windowUnderPointer(), (ForeignWindow{button.window(), "Button", "发送(S)"}));
  pointAt(310, 60);
  EXPECT_EQ(windows.windowUnderPointer(), (ForeignWindow{latin.window(), "Legacy", "café"}));
}

TEST_F(ForeignWindowsTest, LooksThroughFramesWithoutAClass) {
  XTestWindow frame({.x = 400, .y = 300, .width = 200, .height = 200});
  XTestWindow client({.x = 10, .y = 20, .width = 100, .height = 100, .wmClass = "Inner",
                      .netWmName = "内部", .parent = frame.window()});

  pointAt(450, 350);
  EXPECT_EQ(windows.windowUnderPointer(), (ForeignWindow{client.window(), "Inner", "内部"}));
  pointAt(590, 490); // inside the frame, beside the client
  EXPECT_EQ(windows.windowUnderPointer().handle, 0u);
}

TEST_F(ForeignWindowsTest, NothingUnderThePointerIsHandleZero) {
  pointAt(5, 795);
  EXPECT_EQ(windows.windowUnderPointer(), ForeignWindow{});
}

TEST_F(ForeignWindowsTest, TextAndButtonsCannotBeDeliveredOnX) {
  XTestWindow input({.wmClass = "RichEdit20A"});
  EXPECT_FALSE(windows.insertText(input.window(), "你好"));
  EXPECT_FALSE(windows.pressButton(input.window()));
  EXPECT_FALSE(windows.insertText(0, "你好"));
  EXPECT_FALSE(windows.pressButton(0));
}

} // namespace
