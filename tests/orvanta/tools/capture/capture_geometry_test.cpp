/*
 * Pins the arithmetic of the capture overlay with plain numbers, without a window or a toolkit. A
 * selection holds four inclusive edges; its handle squares come from those edges, the zone under a
 * point comes from the squares, and the zone decides which edges a drag moves. The later tests
 * check the tip, the panel and the draw lists made from the same values, where the order of
 * commands matters because they are read by index.
 */
#include "orvanta/tools/capture/capture_drawing.h"
#include "orvanta/tools/capture/capture_geometry.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(CaptureGeometry, HandleSquaresCutHalvesTowardZero) {
  const auto squares = handleSquares({100, 50, 300, 200});
  // Each square reaches two pixels either way from its centre, so the corner (100,50) gives 98 to
  // 102 and 48 to 52.
  EXPECT_EQ(squares[0], (Selection{98, 48, 102, 52}));    // top left
  EXPECT_EQ(squares[1], (Selection{198, 48, 202, 52}));   // top middle
  EXPECT_EQ(squares[4], (Selection{298, 123, 302, 127})); // right middle: centre y 125
  EXPECT_EQ(squares[7], (Selection{298, 198, 302, 202})); // bottom right
  // (1 + 10) / 2 is 5.5, cut to 5, so the square spans 3 to 7.
  EXPECT_EQ(handleSquares({1, 0, 10, 0})[1], (Selection{3, -2, 7, 2})) << "a centre at 5.5";
  EXPECT_EQ(handleSquares({300, 200, 100, 50}), squares) << "crossed edges count as normalised";
  EXPECT_EQ(handleSquares({-1, -1, -1, -1})[0], (Selection{-3, -3, 1, 1}));
}

TEST(CaptureGeometry, ZonesAreTestedBottomRightFirstThenTheHandlesThenTheInside) {
  // The point (102,102) lies in all eight squares here, so only the order of testing makes it
  // BottomRight.
  const Selection s{100, 100, 104, 104}; // so small that the handles overlap
  const auto squares = handleSquares(s);
  struct Case {
    int x, y;
    Zone zone;
  };
  for (const Case& c : {Case{104, 104, Zone::BottomRight}, Case{102, 102, Zone::BottomRight}, Case{98, 98, Zone::TopLeft},
                        Case{101, 98, Zone::TopLeft}, Case{103, 98, Zone::Top}, Case{106, 97, Zone::None},
                        Case{106, 98, Zone::TopRight}, Case{98, 103, Zone::Left}, Case{98, 106, Zone::BottomLeft}}) {
    EXPECT_EQ(zoneAt(squares, s, c.x, c.y), c.zone) << c.x << "," << c.y;
  }
  const Selection big{100, 100, 300, 200};
  EXPECT_EQ(zoneAt(handleSquares(big), big, 150, 150), Zone::Inside);
  EXPECT_EQ(zoneAt(handleSquares(big), big, 300, 150), Zone::Right);
  EXPECT_EQ(zoneAt(handleSquares(big), big, 301, 160), Zone::None);
}

TEST(CaptureGeometry, DraggingAZoneMovesItsEdgesAndTheInsideMovesAll) {
  const Selection s{100, 50, 300, 200};
  EXPECT_EQ(dragged(s, Zone::TopRight, 350, 20, 100, 50, 300, 50), (Selection{100, 20, 350, 200}));
  EXPECT_EQ(dragged(s, Zone::Left, 400, 7, 100, 50, 100, 120), (Selection{400, 50, 300, 200})) << "crossing is kept";
  // The inside moves by the pointer's way from (150,100) to (160,110), which adds 10 to each edge
  // and keeps the size.
  const Selection moved = dragged(s, Zone::Inside, 160, 110, 100, 50, 150, 100);
  EXPECT_EQ(moved, (Selection{110, 60, 310, 210}));
  EXPECT_EQ(moved.width(), s.width());
  EXPECT_EQ(moved.height(), s.height());
  // Edges are inclusive, so the last column of a 1280 wide screen is 1279.
  EXPECT_EQ(clippedToScreen({-5, 10, 2000, 900}, 1280, 800), (Selection{0, 10, 1279, 799}));
}

TEST(CaptureGeometry, TheTipSitsBesideThePointerAndKeepsItsParentheses) {
  EXPECT_EQ(tipPlace(1280 - 70, 83, 1280), (Point{1280 - 62, 91}));
  // One pixel further the tip changes sides: 64 to the left instead of 8 to the right, and 80 up
  // instead of 8 down.
  EXPECT_EQ(tipPlace(1280 - 69, 84, 1280), (Point{1280 - 69 - 64, 4}));
  EXPECT_EQ(tipLines({100, 50, 300, 200}, 300, 200),
            (std::vector<std::string>{"顶点位置", "(100,50)", "矩形大小", "(201,151)", "光标坐标", "(300,200)"}));
  EXPECT_EQ(tipLines({0, 0, 1023, 767}, 1500, 900)[3], "(1024,768)");
  EXPECT_EQ(tipLines({0, 0, 1023, 767}, 1500, 900)[5], "(1500,900)");
}

TEST(CaptureGeometry, PanelTextsAndDodge) {
  EXPECT_EQ(pixelColourLine(255, 0, 12), "·当前像素RGB(255,  0, 12)");
  // The left half sends the panel right, to 1024 - 172 - 8 = 844; x 512 already counts as the
  // right half.
  EXPECT_EQ(dodgedPanelLeft(511, 1024, 172), 844);
  EXPECT_EQ(dodgedPanelLeft(512, 1024, 172), 8);
  auto tops = [](CaptureState state) {
    std::vector<int> result;
    for (const auto& command : panelDrawing(172, 1, 2, 3, state)) result.push_back(std::get<ui::Text>(command).y);
    return result;
  };
  EXPECT_EQ(tops(CaptureState::Selected), (std::vector<int>{30, 52, 86, 120}));
  EXPECT_EQ(tops(CaptureState::Dragging), (std::vector<int>{30, 52, 74}));
  EXPECT_EQ(tops(CaptureState::None), (std::vector<int>{30, 52, 86}));
  EXPECT_EQ(std::get<ui::Text>(panelDrawing(172, 1, 2, 3, CaptureState::None)[0]).wrapWidth, 162);
}

TEST(CaptureGeometry, TheOverlayDrawsFourByFourHandlesAndAOnePixelFrame) {
  const ui::DrawList drawing = overlayDrawing(nullptr, {0, 0}, {10, 10, 10, 10}, {}, 1280, std::nullopt);
  ASSERT_EQ(drawing.size(), 1u + 8 + 1);
  // Index 0 is the screen picture, 1 to 8 are the handles and 9 is the selection's frame.
  EXPECT_EQ(std::get<ui::FillRect>(drawing[1]).rect, (ui::Rect{8, 8, 4, 4}));
  EXPECT_EQ(std::get<ui::FrameRect>(drawing[9]).rect, (ui::Rect{10, 10, 1, 1}));
  const ui::DrawList withTip = overlayDrawing(nullptr, {0, 0}, {10, 10, 40, 40}, {}, 1280, Point{40, 40});
  // The tip's place is (48,48), 8 past the pointer, and its frame starts 3 pixels before that.
  EXPECT_EQ(std::get<ui::FrameRect>(withTip.back()).rect, (ui::Rect{45, 45, 58, 78}));
  EXPECT_EQ(std::get<ui::Text>(withTip[10]).text, "顶点位置");
}

} // namespace
} // namespace orvanta
