// A program that only speaks (Lumetra, read-aloud) links the synthesis library alone, and the
// recognizer's engine must not come with it. This test program links only that library, and
// without dropping unused libraries: whatever the synthesis library asks to be linked is loaded.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

TEST(SynthesisLibrary, BringsNoRecognizerEngine) {
  std::ifstream maps("/proc/self/maps");
  ASSERT_TRUE(maps);
  std::string line;
  while (std::getline(maps, line)) EXPECT_EQ(line.find("sphinx"), std::string::npos) << line;
}

} // namespace
