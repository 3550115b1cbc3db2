#include "common/lenient_number.h"

#include <gtest/gtest.h>

#include <climits>

using namespace common;

TEST(LenientNumber, TextToNumber) {
  struct Case {
    const char* text;
    double number;
    int integer;
  } cases[] = {
      {"", 0, 0},          {"abc", 0, 0},        {"85", 85, 85},       {"-3", -3, -3},
      {" 12", 12, 12},     {"12abc", 12, 12},    {"2.9", 2.9, 2},      {"-2.9", -2.9, -2},
      {".5", 0.5, 0},      {"+7", 7, 7},         {"1e3", 1000, 1000},  {"-", 0, 0},
      {"1e400", 0, 0},     {"99999999999", 99999999999.0, INT_MAX},    {"-99999999999", -99999999999.0, INT_MIN},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(textToNumber(c.text), c.number) << c.text;
    EXPECT_EQ(textToInt(c.text), c.integer) << c.text;
  }
}

TEST(LenientNumber, NumberToText) {
  EXPECT_EQ(numberToText(5), "5");
  EXPECT_EQ(numberToText(-10), "-10");
  EXPECT_EQ(numberToText(-0.0), "0");
  EXPECT_EQ(numberToText(2.5), "2.5");
  EXPECT_EQ(numberToText(0.1), "0.1");
  EXPECT_EQ(numberToText(1e20), "100000000000000000000");
  EXPECT_EQ(numberToText(0.1 + 0.2), "0.3");
  EXPECT_EQ(numberToText(1.0 / 3), "0.333333333333333");
}

TEST(LenientNumber, SameNumberWithinTolerance) {
  EXPECT_TRUE(sameNumber(2, 2.00000001));
  EXPECT_FALSE(sameNumber(2, 2.000001));
  EXPECT_TRUE(sameNumber(-1, textToNumber("-1")));
}
