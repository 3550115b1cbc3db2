// Surfaces the program paints itself: Paint comes before each paint and a drawing set then is
// painted without another round; pictures are made once and drawn by handle; the pointer takes
// the shapes the program gives it; a window holds the mouse capture until it lets go, hides or
// loses it; a full-screen window covers the primary monitor and stays out of the task bar.

#include "tests/ui/contract/backend.h"

namespace contract {

namespace {

// Builds a window with one picture box, fixed or full screen, for the cases on painting, the
// pointer, the mouse capture and the monitor. They change the window as a program would, let the
// toolkit settle, and compare what the user sees or how often a handler ran. Settling comes before
// those checks because an effect may need a round of the toolkit to show.
ui::WindowDesign canvasWindow(bool fullScreen = false) {
  ui::WindowDesign d;
  d.name = "canvas window";
  d.caption = "canvas window";
  d.rect = {60, 60, 240, 160};
  d.border = fullScreen ? ui::Border::None : ui::Border::Fixed;
  d.fullScreen = fullScreen;
  d.controls = {{.kind = ui::ControlKind::PictureBox, .name = "图片框1", .rect = {10, 10, 100, 80}}};
  return d;
}

// A BMP file of a width x height picture, all one colour.
std::string bmpFile(int width, int height) {
  // Each row is filled up to a multiple of four bytes: 3 pixels take 9 bytes and get 12, while 32
  // pixels take 96 and need no filling.
  const int row = (width * 3 + 3) / 4 * 4;
  const int size = 54 + row * height;
  // Header fields that are not set below stay zero, which for the compression field means plain
  // pixels.
  std::string file(static_cast<size_t>(size), '\0');
  // Numbers in a BMP are stored low byte first. The same order suits the pixels: 0x2080FF in three
  // bytes becomes FF 80 20, which is blue, green, red.
  auto put = [&](int at, int value, int bytes) {
    for (int i = 0; i < bytes; ++i) file[static_cast<size_t>(at + i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  file[0] = 'B';
  file[1] = 'M';
  put(2, size, 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, width, 4);
  // A positive height means that the rows run from the bottom up; with a single colour this makes
  // no difference.
  put(22, height, 4);
  put(26, 1, 2);
  put(28, 24, 2);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) put(54 + y * row + x * 3, 0x2080FF, 3);
  return file;
}

} // namespace

TEST_P(Contract, PaintComesBeforeEachRepaintAndADrawingSetThenPaintsOnce) {
  auto window = open(canvasWindow());
  for (int i = 0; i < 5; ++i) settle(); // the first show's own paints are over
  auto& box = window->get<ui::PictureBox>("图片框1");
  int boxPaints = 0, windowPaints = 0;
  box.on(ui::Event::Paint, [&] {
    ++boxPaints;
    box.setDrawing({ui::FillRect{{0, 0, 10, 10}, ui::rgb(255, 0, 0)}});
  });
  window->on(ui::Event::Paint, [&] {
    ++windowPaints;
    window->setDrawing({ui::FrameRect{{0, 0, 200, 100}, ui::rgb(0, 0, 255)}});
  });

  box.repaint();
  ASSERT_TRUE(settleUntil([&] { return boxPaints > 0; }));
  // Setting a drawing inside Paint must not ask for another paint, or the two would go on for
  // ever. These extra rounds give such a repeat the time to be counted.
  for (int i = 0; i < 5; ++i) settle();
  EXPECT_EQ(boxPaints, 1);
  EXPECT_EQ(box.drawing().size(), 1u);

  window->repaint();
  ASSERT_TRUE(settleUntil([&] { return windowPaints > 0; }));
  for (int i = 0; i < 5; ++i) settle();
  EXPECT_EQ(windowPaints, 1);
  // Repainting the window raises no Paint on the box inside it, so the count from before still
  // stands.
  EXPECT_EQ(boxPaints, 1);
}

TEST_P(Contract, APictureIsMadeOnceAndDrawnByItsHandle) {
  // Three bytes for each of the 3 * 2 pixels make 18.
  const common::RgbImage pixels{3, 2, std::vector<std::uint8_t>(18, 0x7F)};
  ui::PictureHandle picture = toolkit().makePicture(pixels);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 3);
  EXPECT_EQ(picture->height(), 2);

  auto window = open(canvasWindow());
  window->setDrawing({ui::PlacedPicture{{0, 0, 3, 2}, picture}, ui::PlacedPicture{{10, 10, 30, 20}, picture}});
  window->get<ui::PictureBox>("图片框1").setDrawing({ui::PlacedPicture{{}, picture}});
  settle();
  picture.reset(); // the drawings keep it
  window->repaint();
  settle();
  EXPECT_EQ(std::get<ui::PlacedPicture>(window->drawing()[0]).picture->width(), 3);
}

TEST_P(Contract, ThePointerTakesTheShapeTheProgramGivesIt) {
  auto window = open(canvasWindow());
  EXPECT_EQ(user().shownPointer(*window), ui::PointerShape::Arrow);
  // The arrow comes last, so it is also tested as a change back from another shape and not just as
  // the initial one.
  for (ui::PointerShape shape : {ui::PointerShape::Cross, ui::PointerShape::Move, ui::PointerShape::SizeNS,
                                 ui::PointerShape::SizeWE, ui::PointerShape::SizeNWSE, ui::PointerShape::SizeNESW,
                                 ui::PointerShape::Arrow}) {
    window->setPointer(shape);
    settle();
    EXPECT_EQ(user().shownPointer(*window), shape);
  }
  window->setPointer({.shape = ui::PointerShape::Picture, .picture = bmpFile(32, 32), .hotX = 4, .hotY = 4});
  settle();
  EXPECT_EQ(user().shownPointer(*window), ui::PointerShape::Picture);
}

TEST_P(Contract, AWindowHoldsTheMouseCaptureUntilItLetsGoHidesOrLosesIt) {
  auto window = open(canvasWindow());
  int lost = 0;
  window->on(ui::Event::MouseCaptureLost, [&] { ++lost; });

  window->captureMouse();
  settle();
  EXPECT_TRUE(user().holdsMouseCapture(*window));
  window->releaseMouse();
  settle();
  EXPECT_FALSE(user().holdsMouseCapture(*window));
  // Letting go by the program's own call is not reported as a loss.
  EXPECT_EQ(lost, 0);

  window->captureMouse();
  settle();
  // There is no settling before the next check, so the loss must have been reported by the time
  // this returns.
  user().takeMouseCaptureAway(*window);
  EXPECT_EQ(lost, 1);
  EXPECT_FALSE(window->hasMouseCapture());
  EXPECT_FALSE(user().holdsMouseCapture(*window));

  window->captureMouse();
  settle();
  // Hiding ends the capture without releaseMouse and counts as a loss, which takes the count from
  // 1 to 2.
  window->hide();
  settle();
  EXPECT_EQ(lost, 2);
  EXPECT_FALSE(window->hasMouseCapture());
  EXPECT_FALSE(user().holdsMouseCapture(*window));
}

TEST_P(Contract, AFullScreenWindowCoversThePrimaryMonitorOutOfTheTaskBar) {
  const ui::Rect monitor = toolkit().primaryMonitor();
  EXPECT_GT(monitor.width, 0);
  EXPECT_GT(monitor.height, 0);

  // The design asks for 240 x 160 at (60, 60), so a match with the monitor shows that fullScreen
  // overrides the designed rectangle.
  auto overlay = open(canvasWindow(true));
  EXPECT_EQ(overlay->rect(), monitor);
  EXPECT_TRUE(settleUntil([&] { return user().shownRect(*overlay) == monitor; }));
  EXPECT_FALSE(user().listedInTaskBar(*overlay));

  auto plain = open(canvasWindow());
  EXPECT_TRUE(user().listedInTaskBar(*plain));
}

} // namespace contract
