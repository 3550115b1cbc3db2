// The capture command: the taken picture is saved as a new numbered JPEG on the desktop and put
// on the clipboard; nothing is saved when the user leaves without taking; failures are said.

#include "orvanta/tools/capture/screen_capture.h"
#include "platform/fake/fake_clipboard.h"
#include "platform/fake/fake_desktop.h"
#include "platform/fake/fake_screen.h"
#include "tests/support/temp_folder.h"
#include "ui/fake/fake_toolkit.h"

#include <gtest/gtest.h>

#include <fstream>

namespace orvanta {
namespace {

class ScreenCaptureTest : public testing::Test {
protected:
  ScreenCaptureTest() {
    screen.picture = common::RgbImage{1280, 800, std::vector<std::uint8_t>(1280 * 800 * 3, 90)};
    // The folder is only named here, not created, so a test can start with or without a desktop.
    desktop.desktop = folder.path() / "桌面";
  }

  // Starts the command and plays the overlay: a selection taken, or ESC.
  void captureArea(bool take) {
    toolkit.whenModal("capture window", [take](ui::Window& overlay) {
      if (!take) {
        overlay.raise(ui::Event::KeyDown, {.key = 27});
        return;
      }
      // Edges 10 to 209 and 10 to 109 are inclusive, which makes the 200x100 that the saved files
      // name; the double click at (50,50) is inside and takes it.
      overlay.raise(ui::Event::MouseDown, {.x = 10, .y = 10, .button = ui::MouseButton::Left});
      overlay.raise(ui::Event::MouseMove, {.x = 209, .y = 109});
      overlay.raise(ui::Event::MouseUp, {.x = 209, .y = 109, .button = ui::MouseButton::Left});
      overlay.raise(ui::Event::DoubleClicked, {.x = 50, .y = 50, .button = ui::MouseButton::Left});
    });
    capture.open();
    // Runs what the command has queued, so the tests look at files, clipboard and messages only
    // after this.
    toolkit.runPending();
  }
  // A file that is missing reads as an empty text, not as an error.
  std::string fileText(const std::string& name) {
    std::ifstream in(desktop.desktop / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // The order of these members matters: capture is built with the fakes, so they come first and
  // outlive it.
  testing_support::TempFolder folder;
  ui::FakeToolkit toolkit;
  platform::FakeScreen screen;
  platform::FakeClipboard clipboard;
  platform::FakeDesktop desktop;
  ScreenCapture capture{toolkit, screen, clipboard, desktop};
};

TEST_F(ScreenCaptureTest, ATakenAreaIsSavedAsTheNextFreeNumberAndPutOnTheClipboard) {
  std::filesystem::create_directories(desktop.desktop);
  // With 1 and 3 in use, the first picture fills the gap at 2 and the second must step over 3 to
  // 4, leaving the user's own files untouched.
  std::ofstream(desktop.desktop / "截图1.jpg") << "mine";
  std::ofstream(desktop.desktop / "截图3.jpg") << "mine";
  captureArea(true);
  EXPECT_EQ(fileText("截图2.jpg"), "JPEG 200x100");
  ASSERT_TRUE(clipboard.image());
  EXPECT_EQ(clipboard.image()->width, 200);
  captureArea(true);
  EXPECT_EQ(fileText("截图4.jpg"), "JPEG 200x100");
  EXPECT_EQ(fileText("截图3.jpg"), "mine");
  EXPECT_TRUE(toolkit.dialogs().messageBoxes.empty());
}

TEST_F(ScreenCaptureTest, LeavingWithoutTakingSavesNothing) {
  captureArea(false);
  EXPECT_FALSE(std::filesystem::exists(desktop.desktop / "截图1.jpg"));
  EXPECT_FALSE(clipboard.image());
}

TEST_F(ScreenCaptureTest, AMissingDesktopFolderIsMadeAndAFailedWriteIsSaid) {
  captureArea(true);
  EXPECT_EQ(fileText("截图1.jpg"), "JPEG 200x100") << "the desktop folder is made";

  // The desktop path now names an ordinary file, so neither the folder nor a picture in it can be
  // made, and the failure has to reach the user.
  desktop.desktop = folder.path() / "a file";
  std::ofstream(desktop.desktop) << "not a folder";
  captureArea(true);
  ASSERT_EQ(toolkit.dialogs().messageBoxes.size(), 1u);
  EXPECT_NE(toolkit.dialogs().messageBoxes[0].text.find("截图没有保存"), std::string::npos);
}

TEST_F(ScreenCaptureTest, AScreenThatCannotBeReadIsSaid) {
  screen.picture.reset();
  capture.open();
  toolkit.runPending();
  ASSERT_EQ(toolkit.dialogs().messageBoxes.size(), 1u);
  EXPECT_EQ(toolkit.dialogs().messageBoxes[0].text, "无法读取屏幕画面，不能截图。");
  // The screen is read before any overlay opens, so a failed read leaves only the message.
  EXPECT_TRUE(toolkit.modalWindows.empty());
}

TEST_F(ScreenCaptureTest, ASecondStartWhileTheOverlayShowsDoesNothing) {
  int overlays = 0;
  toolkit.whenModal("capture window", [&](ui::Window& overlay) {
    ++overlays;
    // Starts the command again from within the modal overlay and runs the queue there, so a second
    // overlay would be counted at once.
    capture.open();
    toolkit.runPending();
    overlay.raise(ui::Event::KeyDown, {.key = 27});
  });
  capture.open();
  // Two starts before the queue runs must also give a single overlay.
  capture.open();
  toolkit.runPending();
  EXPECT_EQ(overlays, 1);
}

} // namespace
} // namespace orvanta
