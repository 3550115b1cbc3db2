// What a window paints reaches the screen: read back from the display. Another test's window
// mapped over this one meanwhile would be read instead, so these run alone.

#include "tests/gui/gui_test.h"

#include <gtk/gtk.h>

using namespace gui_test;

namespace {

// The colour on the screen at a point of the window's client area, as painted.
wxColour shownColour(ui::wx::Canvas* client, int x, int y) {
  GdkPixbuf* shot = gdk_pixbuf_get_from_window(client->GTKGetDrawingWindow(), x, y, 1, 1);
  if (!shot) return wxNullColour;
  const guchar* p = gdk_pixbuf_get_pixels(shot);
  wxColour colour(p[0], p[1], p[2]);
  g_object_unref(shot);
  return colour;
}

} // namespace

using WindowDrawing = GuiTest;

TEST_F(WindowDrawing, ADrawingChangedInAnAreaIsPaintedThereOnly) {
  auto canvas = open(ui::hiddenWindowDesign("canvas", "canvas", {60, 60, 200, 150}, ui::Border::None));
  canvas->show();
  ui::wx::Canvas* client = peerOf(*canvas).clientArea();
  canvas->setDrawing({ui::FillRect{{0, 0, 200, 150}, ui::rgb(255, 0, 0)}});
  ASSERT_TRUE(gui_test::settleUntil([&] { return shownColour(client, 100, 100) == wxColour(255, 0, 0); }));

  // The caller says only the corner changed: the rest keeps what it showed.
  canvas->setDrawing({ui::FillRect{{0, 0, 200, 150}, ui::rgb(0, 0, 255)}}, {0, 0, 20, 20});
  ASSERT_TRUE(gui_test::settleUntil([&] { return shownColour(client, 5, 5) == wxColour(0, 0, 255); }));
  EXPECT_EQ(shownColour(client, 100, 100), wxColour(255, 0, 0));
}
