/*
 * Puts windows of known colour on a real X display, captures or saves the screen and compares
 * single pixels with the colour painted there. SetUp reads the expected size over a connection of
 * its own and skips the test when there is no display. Saved snapshots are decoded again, so both
 * the file format and the picture in it are checked.
 */
#include "platform/linux/linux_screen.h"
#include "platform/linux/picture_files.h"
#include "common/atomic_file.h"
#include "tests/platform/x_test_window.h"
#include "tests/support/temp_folder.h"

#include <X11/extensions/dpms.h>
#include <gtest/gtest.h>

namespace {

using platform::LinuxScreen;
using common::RgbImage;
using testing_support::TempFolder;
using testing_support::XTestWindow;

std::array<int, 3> pixelAt(const common::RgbImage& image, int x, int y) {
  // Rows follow each other without padding, three values a pixel: in an image 100 wide, pixel (40,
  // 50) starts at (50 * 100 + 40) * 3 = 15120. Nothing checks the range, so x and y must lie
  // inside the image.
  size_t at = (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 3;
  return {image.pixels[at], image.pixels[at + 1], image.pixels[at + 2]};
}

class ScreenTest : public ::testing::Test {
protected:
  void SetUp() override {
    SKIP_WITHOUT_DISPLAY();
    Display* display = XOpenDisplay(nullptr);
    width = DisplayWidth(display, DefaultScreen(display));
    height = DisplayHeight(display, DefaultScreen(display));
    XCloseDisplay(display);
  }

  int width = 0;
  int height = 0;
  // Built with the fixture, before SetUp can skip, so constructing it must work without a display
  // too.
  LinuxScreen screen;
};

TEST_F(ScreenTest, SizeIsTheDisplays) { EXPECT_EQ(screen.size(), (platform::ScreenSize{width, height})); }

TEST_F(ScreenTest, EveryCaptureShowsTheScreenAsItIsNow) {
  XTestWindow window({.x = 20, .y = 30, .width = 40, .height = 40, .colour = 0xFF0000});
  auto red = screen.capture();
  ASSERT_TRUE(red);
  EXPECT_EQ(red->width, width);
  EXPECT_EQ(red->height, height);
  // The window covers x 20 to 59 and y 30 to 69, which puts (40, 50) at its middle.
  EXPECT_EQ(pixelAt(*red, 40, 50), (std::array<int, 3>{255, 0, 0}));

  window.setColour(0x0000FF);
  auto blue = screen.capture();
  ASSERT_TRUE(blue);
  EXPECT_EQ(pixelAt(*blue, 40, 50), (std::array<int, 3>{0, 0, 255}));
}

TEST_F(ScreenTest, SnapshotIsARealJpegOfTheWholeScreen) {
  XTestWindow window({.x = 0, .y = 0, .width = 64, .height = 64, .colour = 0x00FF00});
  TempFolder folder;
  auto file = folder / "屏幕快照1.jpg";

  ASSERT_TRUE(screen.saveSnapshot(file));

  auto bytes = common::readWholeFile(file);
  ASSERT_TRUE(bytes);
  ASSERT_GE(bytes->size(), 3u);
  EXPECT_EQ(bytes->substr(0, 3), "\xFF\xD8\xFF"); // JPEG start-of-image marker
  auto picture = platform::decodePicture(*bytes);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, width);
  EXPECT_EQ(picture->height, height);
  auto green = pixelAt(*picture, 32, 32); // JPEG is lossy: close, not exact
  EXPECT_LT(green[0], 40);
  EXPECT_GT(green[1], 215);
  EXPECT_LT(green[2], 40);
}

TEST_F(ScreenTest, SnapshotIntoAnUnwritablePlaceFails) {
  EXPECT_FALSE(screen.saveSnapshot("/nonexistent-folder/屏幕快照1.jpg"));
}

TEST_F(ScreenTest, SwitchingOffWorksExactlyWhereTheDisplayCanDoIt) {
  Display* display = XOpenDisplay(nullptr);
  int opcode = 0, event = 0, error = 0;
  bool hasDpms = XQueryExtension(display, "DPMS", &opcode, &event, &error);

  // The result must agree with the server's extension list, so the test means something on
  // displays with and without DPMS.
  EXPECT_EQ(screen.switchOff(), hasDpms);
  if (hasDpms) {
    CARD16 level = 0;
    BOOL enabled = False;
    DPMSInfo(display, &level, &enabled);
    EXPECT_EQ(level, DPMSModeOff);
    // Wakes the display again for whatever runs next; closing the connection below sends the
    // request.
    DPMSForceLevel(display, DPMSModeOn);
  }
  XCloseDisplay(display);
}

} // namespace
