// A window cut to the outline of a picture: the pixels of the key colour are not the window's.

#include "tests/ui/contract/backend.h"

namespace contract {

namespace {

// A PPM picture, width x height, white left of `edge` and blue from there on.
std::string whiteThenBlue(int width, int height, int edge) {
  std::string picture = "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture += x < edge ? std::string("\xFF\xFF\xFF", 3) : std::string("\x20\x40\xC0", 3);
  return picture;
}

} // namespace

TEST_P(Contract, AShapedWindowIsOnlyWhereItsPictureIsNotTheKeyColour) {
  auto window = toolkit().createWindow(ui::hiddenWindowDesign("shaped", "shaped", {60, 60, 80, 40}, ui::Border::None));
  window->setShape(whiteThenBlue(80, 40, 30), 0xFFFFFF);
  window->show();
  EXPECT_TRUE(settleUntil([&] { return user().outlineContains(*window, 50, 20); }));
  EXPECT_FALSE(user().outlineContains(*window, 10, 20)) << "white is cut away";
  EXPECT_FALSE(user().outlineContains(*window, 29, 39));
  EXPECT_TRUE(user().outlineContains(*window, 30, 0));

  window->setShape(whiteThenBlue(80, 40, 60), 0xC04020); // the blue is the key now
  EXPECT_TRUE(settleUntil([&] { return user().outlineContains(*window, 10, 20); }));
  EXPECT_FALSE(user().outlineContains(*window, 70, 20));

  window->setShape("", 0);
  EXPECT_TRUE(settleUntil([&] { return user().outlineContains(*window, 70, 20); }));
  EXPECT_TRUE(user().outlineContains(*window, 10, 20));
}

} // namespace contract
