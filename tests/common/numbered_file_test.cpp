#include "common/numbered_file.h"

#include "tests/support/temp_folder.h"

#include <fstream>
#include <gtest/gtest.h>

TEST(NumberedFile, TakesTheFirstFreeNumber) {
  testing_support::TempFolder folder;
  auto next = [&] { return common::firstFreeNumberedPath(folder.path(), "屏幕快照", ".jpg"); };
  EXPECT_EQ(next(), folder / "屏幕快照1.jpg");
  for (int n : {1, 2, 3}) std::ofstream(folder / ("屏幕快照" + std::to_string(n) + ".jpg"));
  EXPECT_EQ(next(), folder / "屏幕快照4.jpg");
  std::filesystem::remove(folder / "屏幕快照2.jpg");
  EXPECT_EQ(next(), folder / "屏幕快照2.jpg");
  std::filesystem::create_symlink(folder / "nowhere", folder / "屏幕快照2.jpg");
  EXPECT_EQ(next(), folder / "屏幕快照4.jpg") << "a dangling link is not free";
}
