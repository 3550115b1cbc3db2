#include "platform/linux/linux_clipboard.h"
#include "tests/platform/x_test_window.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <random>

namespace {

using platform::LinuxClipboard;
using common::RgbImage;

RgbImage pattern(int width, int height, bool noisy) {
  common::RgbImage image{width, height, {}};
  std::mt19937 random(7);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int channel = 0; channel < 3; ++channel)
        image.pixels.push_back(static_cast<std::uint8_t>(noisy ? random() : x * 16 + y * 4 + channel * 80));
  return image;
}

class ClipboardTest : public ::testing::Test {
protected:
  void SetUp() override { SKIP_WITHOUT_DISPLAY(); }
};

// Two objects stand for two programs: each has its own X connections, so everything the
// second reads has gone through the X server and the first one's answering thread.
TEST_F(ClipboardTest, ChineseTextReachesAnotherProgramIntact) {
  LinuxClipboard ours;
  LinuxClipboard theirs;
  const std::string text = "打开记事本，然后说“你好”！ Orvanta 9.0\r\n第二行";

  ASSERT_TRUE(ours.setText(text));
  EXPECT_EQ(ours.text(), text);
  EXPECT_EQ(theirs.text(), text);
  EXPECT_EQ(theirs.image(), std::nullopt);
}

TEST_F(ClipboardTest, AnotherProgramCanTakeTheClipboardAndGiveItBack) {
  LinuxClipboard ours;
  LinuxClipboard theirs;
  ASSERT_TRUE(ours.setText("ours"));
  ASSERT_TRUE(theirs.setText("theirs 中文"));
  EXPECT_EQ(ours.text(), "theirs 中文");

  ASSERT_TRUE(ours.setText("ours again"));
  EXPECT_EQ(theirs.text(), "ours again");
}

TEST_F(ClipboardTest, PicturesTravelPixelForPixel) {
  LinuxClipboard ours;
  LinuxClipboard theirs;
  // The large noisy picture goes over in INCR steps.
  for (const common::RgbImage& image : {pattern(13, 7, false), pattern(800, 600, true)}) {
    SCOPED_TRACE(image.width);
    ASSERT_TRUE(ours.setImage(image));
    EXPECT_EQ(ours.image(), image);
    EXPECT_EQ(theirs.image(), image);
    EXPECT_EQ(theirs.text(), "");
  }
  EXPECT_FALSE(ours.setImage(common::RgbImage{}));
}

// Text or a picture copied inside the program itself: the program's own GTK owns the clipboard,
// and the thread that reads it is the one GTK answers requests on.
TEST_F(ClipboardTest, WhatTheProgramsOwnToolkitHoldsIsReadAtOnce) {
  ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
  GtkClipboard* toolkit = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
  LinuxClipboard ours;

  gtk_clipboard_set_text(toolkit, "编辑框里复制的字", -1);
  EXPECT_EQ(ours.text(), "编辑框里复制的字");
  EXPECT_EQ(ours.image(), std::nullopt);

  common::RgbImage image = pattern(13, 7, false);
  GBytes* pixels = g_bytes_new(image.pixels.data(), image.pixels.size());
  GdkPixbuf* pixbuf = gdk_pixbuf_new_from_bytes(pixels, GDK_COLORSPACE_RGB, FALSE, 8, image.width, image.height,
                                                image.width * 3);
  gtk_clipboard_set_image(toolkit, pixbuf);
  g_object_unref(pixbuf);
  g_bytes_unref(pixels);
  EXPECT_EQ(ours.image(), image);
  EXPECT_EQ(ours.text(), "");

  ASSERT_TRUE(ours.setText("ours"));
  EXPECT_EQ(ours.text(), "ours");
  gtk_clipboard_set_text(toolkit, "the toolkit's again", -1);
  EXPECT_EQ(ours.text(), "the toolkit's again");
}

TEST_F(ClipboardTest, ContentLastsAsLongAsItsOwner) {
  LinuxClipboard theirs;
  {
    LinuxClipboard ours;
    ASSERT_TRUE(ours.setText("短暂"));
    EXPECT_EQ(theirs.text(), "短暂");
  }
  EXPECT_EQ(theirs.text(), "");
}

} // namespace
