// The capture overlay played through the fake toolkit: the user's presses, moves, releases,
// double clicks, ESC, the right button and the close box, and what the overlay does with them.

#include "orvanta/tools/capture/capture_window.h"
#include "ui/fake/fake_toolkit.h"

#include <gtest/gtest.h>

#include <functional>

namespace orvanta {
namespace {

// A 1280 x 800 screen whose pixel (x, y) has the colour (x % 256, y % 256, 7).
common::RgbImage patternScreen() {
  common::RgbImage screen{1280, 800, {}};
  // Rows run on the outside, so the bytes lie row by row from the top left, three to a pixel; the
  // tests that read pixels[0] and pixels[1] count on this.
  for (int y = 0; y < 800; ++y)
    for (int x = 0; x < 1280; ++x)
      screen.pixels.insert(screen.pixels.end(), {std::uint8_t(x % 256), std::uint8_t(y % 256), 7});
  return screen;
}

// What the user does is public, so that tables of cases can hold it.
class CaptureWindowTest : public testing::Test {
public:
  // Plays the script in the open overlay, then returns what it took.
  std::optional<common::RgbImage> capture(std::function<void()> script) {
    // The script has to be registered before run(), which plays it while the overlay is modal and
    // returns only afterwards.
    toolkit.whenModal("capture window", [&](ui::Window& window) {
      overlay = &window;
      script();
    });
    auto taken = capture_.run(screen);
    // The helpers below dereference this pointer, so they work only inside a script; clearing it
    // keeps no pointer to an overlay whose run has ended.
    overlay = nullptr;
    return taken;
  }

  void press(int x, int y) { overlay->raise(ui::Event::MouseDown, {.x = x, .y = y, .button = ui::MouseButton::Left}); }
  void move(int x, int y) { overlay->raise(ui::Event::MouseMove, {.x = x, .y = y}); }
  void release(int x, int y) { overlay->raise(ui::Event::MouseUp, {.x = x, .y = y, .button = ui::MouseButton::Left}); }
  // The move in the middle is needed: a press and a release at one point select nothing.
  void drag(int x1, int y1, int x2, int y2) {
    press(x1, y1);
    move(x2, y2);
    release(x2, y2);
  }
  // Sends the events of a real double click in their order: press, release, press, double click,
  // release. The presses fall on an existing selection's inside or on nothing, and without a move
  // between them they leave the selection as it was.
  void doubleClick(int x, int y) {
    press(x, y);
    release(x, y);
    press(x, y);
    overlay->raise(ui::Event::DoubleClicked, {.x = x, .y = y, .button = ui::MouseButton::Left});
    // A double click that takes the picture closes the overlay, so the last release is sent only
    // when it is still open.
    if (open()) release(x, y);
  }
  void rightClick() { overlay->raise(ui::Event::RightUp, {.button = ui::MouseButton::Right}); }
  void escape(bool shift = false) { overlay->raise(ui::Event::KeyDown, {.key = 27, .shift = shift}); }
  bool open() const { return !overlay->isClosing(); }
  ui::PointerShape pointer() const { return overlay->pointer().shape; }
  std::string panelText(size_t line) const {
    return std::get<ui::Text>(overlay->get<ui::PictureBox>("图片框1").drawing().at(line)).text;
  }

  // The toolkit is declared before capture_, which is built with it and so must also be destroyed
  // first. One capture_ serves every run of a test, so what a run leaves behind shows in the next.
  ui::FakeToolkit toolkit;
  common::RgbImage screen = patternScreen();
  CaptureWindow capture_{toolkit, {}, "cursor", "panel"};
  ui::Window* overlay = nullptr;
};

TEST_F(CaptureWindowTest, TheOverlayCoversTheMonitorWithTheFrozenScreen) {
  capture([&] {
    EXPECT_EQ(overlay->rect(), toolkit.monitor);
    const auto& frozen = std::get<ui::PlacedPicture>(overlay->drawing().at(0));
    EXPECT_EQ(dynamic_cast<const ui::FakePicture&>(*frozen.picture).pixels(), screen);
    EXPECT_EQ(pointer(), ui::PointerShape::Picture);
    EXPECT_EQ(overlay->pointer().picture, "cursor");
    EXPECT_EQ(overlay->get<ui::PictureBox>("图片框1").image(), "panel");
    EXPECT_EQ(panelText(1), "·按下鼠标左键不放选择截取范围");
    escape();
  });
}

TEST_F(CaptureWindowTest, ADragBackwardsSelectsTheNormalisedRectangleAndADoubleClickTakesIt) {
  const auto taken = capture([&] {
    press(300, 200);
    EXPECT_TRUE(overlay->hasMouseCapture());
    move(100, 50);
    EXPECT_EQ(panelText(1), "·松开鼠标左键确定截取范围");
    release(100, 50);
    EXPECT_FALSE(overlay->hasMouseCapture());
    EXPECT_EQ(capture_.selection(), (Selection{100, 50, 300, 200}));
    EXPECT_EQ(panelText(1), "·用鼠标左键调整截取范围的大小和位置");
    doubleClick(150, 100);
  });
  ASSERT_TRUE(taken);
  // Both edges belong to the selection: 300 - 100 + 1 = 201 wide and 200 - 50 + 1 = 151 high.
  EXPECT_EQ(taken->width, 201);
  EXPECT_EQ(taken->height, 151);
  // The pattern stores x and y as red and green, so 100 and 50 prove that the copy begins at the
  // selection's top left pixel.
  EXPECT_EQ(taken->pixels[0], 100);
  EXPECT_EQ(taken->pixels[1], 50);
  EXPECT_EQ(capture_.selection(), (Selection{-1, -1, -1, -1})) << "cleared after taking";
}

TEST_F(CaptureWindowTest, APressWithoutMovingMakesNoSelection) {
  const auto taken = capture([&] {
    press(400, 300);
    release(400, 300);
    doubleClick(400, 300);
    EXPECT_TRUE(open());
    // One ESC closes here, which also shows that no selection existed, since a selection would
    // have been cleared first.
    escape();
    EXPECT_FALSE(open());
  });
  EXPECT_FALSE(taken);
}

TEST_F(CaptureWindowTest, HandlesShowTheirPointersAndDragTheirEdgesEvenAcrossTheOtherSide) {
  capture([&] {
    drag(100, 50, 300, 200);
    move(300, 50);
    EXPECT_EQ(pointer(), ui::PointerShape::SizeNESW);
    // The middle of the bottom edge: (100 + 300) / 2 = 200 at y 200.
    move(200, 200);
    EXPECT_EQ(pointer(), ui::PointerShape::SizeNS);
    move(100, 125);
    EXPECT_EQ(pointer(), ui::PointerShape::SizeWE);
    move(150, 150);
    EXPECT_EQ(pointer(), ui::PointerShape::Move);
    move(600, 600);
    EXPECT_EQ(pointer(), ui::PointerShape::Picture);

    move(300, 50);
    press(300, 50); // the top-right handle, dragged past the left edge
    move(50, 20);
    // The right edge, now 50, lies left of the left edge, 100. The crossed form stays during the
    // drag so that the pointer keeps moving the same edge; the release puts the edges in order.
    EXPECT_EQ(capture_.selection(), (Selection{100, 20, 50, 200}));
    move(40, 30);
    EXPECT_EQ(capture_.selection(), (Selection{100, 30, 40, 200})) << "the edge chosen at the press stays";
    release(40, 30);
    EXPECT_EQ(capture_.selection(), (Selection{40, 30, 100, 200}));

    move(70, 100);
    // The handles of {40,30,100,200} are centred on y 30, 115 and 200, so (70,100) is inside. The
    // way to (80,130) adds 10 to both x edges and 30 to both y edges.
    press(70, 100); // the inside
    move(80, 130);
    release(80, 130);
    EXPECT_EQ(capture_.selection(), (Selection{50, 60, 110, 230}));

    move(900, 700);
    // While a selection exists, a press outside it neither moves it nor starts another.
    press(900, 700); // away from it: nothing
    move(950, 750);
    release(950, 750);
    EXPECT_EQ(capture_.selection(), (Selection{50, 60, 110, 230}));
    escape();
  });
}

TEST_F(CaptureWindowTest, EscapeRightButtonAndCloseBoxClearASelectionFirstThenClose) {
  struct Case {
    const char* how;
    // The fixture is passed in because these lambdas capture nothing, which is why its helpers are
    // public.
    std::function<void(CaptureWindowTest&)> leave;
  };
  for (const Case& c : {Case{"ESC", [](CaptureWindowTest& t) { t.escape(); }},
                        Case{"right button", [](CaptureWindowTest& t) { t.rightClick(); }},
                        Case{"close box", [](CaptureWindowTest& t) { t.toolkit.pressCloseBox(*t.overlay); }}}) {
    const auto taken = capture([&] {
      drag(10, 10, 200, 200);
      // The same action is done twice: the first clears the selection and keeps the overlay open,
      // even for the close box, and the second closes it.
      c.leave(*this);
      EXPECT_TRUE(open()) << c.how << ": the selection goes first";
      EXPECT_EQ(capture_.selection(), (Selection{-1, -1, -1, -1})) << c.how;
      EXPECT_EQ(pointer(), ui::PointerShape::Picture);
      c.leave(*this);
      EXPECT_FALSE(open()) << c.how;
    });
    EXPECT_FALSE(taken) << c.how;
  }
  capture([&] {
    escape(true);
    EXPECT_TRUE(open()) << "Shift+ESC is no ESC";
    escape();
  });
}

TEST_F(CaptureWindowTest, EscapeWhileDraggingCancelsTheDragUntilTheRelease) {
  capture([&] {
    press(100, 100);
    move(200, 200);
    escape();
    EXPECT_TRUE(open());
    // The button is still down after ESC, so its release arrives with no drag to finish and must
    // not turn (100,100) to (250,250) into a selection.
    release(250, 250);
    EXPECT_EQ(panelText(1), "·按下鼠标左键不放选择截取范围") << "state none";
    doubleClick(220, 220);
    EXPECT_TRUE(open()) << "no selection to take";
    escape();
  });
}

TEST_F(CaptureWindowTest, TheRightButtonWhileDrawingTheFirstSelectionLeavesWithoutAPicture) {
  const auto taken = capture([&] {
    press(100, 100);
    move(200, 200);
    // Unlike ESC at this point, the right button closes at once, because no finished selection
    // exists to go back from.
    rightClick();
    EXPECT_FALSE(open());
  });
  EXPECT_FALSE(taken);
}

// Mended: the release after a right click or close request during an adjustment made the cleared
// rectangle an invisible selection.
TEST_F(CaptureWindowTest, TheRightButtonOrCloseBoxWhileAdjustingCancelsLikeEscape) {
  for (bool closeBox : {false, true}) {
    capture([&] {
      drag(100, 100, 300, 300);
      // A press on the bottom right handle begins an adjustment, where the right button and the
      // close box clear the selection but keep the overlay open.
      press(300, 300);
      move(400, 400);
      if (closeBox)
        toolkit.pressCloseBox(*overlay);
      else
        rightClick();
      EXPECT_TRUE(open());
      release(400, 400);
      EXPECT_EQ(panelText(1), "·按下鼠标左键不放选择截取范围") << "state none, not an invisible selection";
      drag(10, 10, 50, 50);
      EXPECT_EQ(capture_.selection(), (Selection{10, 10, 50, 50})) << "a new selection can be drawn at once";
      // The first ESC clears the new selection and the second closes the overlay.
      escape();
      escape();
    });
  }
}

// Mended: a button held before the overlay opened turned the old rectangle into a selection.
TEST_F(CaptureWindowTest, AReleaseWithoutAPressMakesNoSelection) {
  capture([&] {
    release(500, 500);
    EXPECT_EQ(panelText(1), "·按下鼠标左键不放选择截取范围");
    escape();
    EXPECT_FALSE(open());
  });
}

TEST_F(CaptureWindowTest, TakingASelectionPastTheScreenCopiesOnlyWhatIsOnIt) {
  const auto taken = capture([&] {
    drag(1200, 700, 1400, 900);
    doubleClick(1250, 750);
  });
  ASSERT_TRUE(taken);
  // The selection runs to 1400 and 900 but is cut at 1279 and 799: 1279 - 1200 + 1 = 80 and 799 -
  // 700 + 1 = 100.
  EXPECT_EQ(taken->width, 80);
  EXPECT_EQ(taken->height, 100);
}

TEST_F(CaptureWindowTest, ThePanelShowsThePixelUnderThePointerAndDodgesIt) {
  capture([&] {
    auto& panel = overlay->get<ui::PictureBox>("图片框1");
    move(300, 20);
    // 300 % 256 = 44; each value is padded to three places so that the line keeps its length.
    EXPECT_EQ(panelText(0), "·当前像素RGB( 44, 20,  7)");
    move(50, 50); // onto the panel, in the left half of the screen
    EXPECT_EQ(panel.rect().left, 1280 - 172 - 8);
    // The panel's events count from its own corner. It now stands at 1100, so 5 means 1105 on the
    // screen, in the right half; read as a screen position, 5 would leave the panel where it is.
    panel.raise(ui::Event::MouseMove, {.x = 5, .y = 5}); // over the panel, now in the right half
    EXPECT_EQ(panel.rect().left, 8);
    escape();
  });
}

TEST_F(CaptureWindowTest, TheTipFollowsThePointerWhileDraggingOnly) {
  capture([&] {
    // Without a tip the selection's own frame comes last, so the width of 58 tells the two apart.
    // The type is asked first because std::get throws on another kind of command.
    auto hasTip = [&] { return std::holds_alternative<ui::FrameRect>(overlay->drawing().back()) &&
                               std::get<ui::FrameRect>(overlay->drawing().back()).rect.width == 58; };
    press(400, 300);
    move(600, 500);
    EXPECT_TRUE(hasTip());
    release(600, 500);
    EXPECT_FALSE(hasTip());
    escape();
    escape();
  });
}

} // namespace
} // namespace orvanta
