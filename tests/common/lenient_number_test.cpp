/*
 * Runs tables of inputs through the conversions and compares each result with the row's expected
 * one. Text goes through textToNumber and textToInt together, so a row also fixes how the two
 * relate: the integer is the number cut towards zero and held at the int limits. wholeNumber cuts
 * the same way but gives no value where textToInt would clamp.
 */
#include "common/lenient_number.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

using namespace common;

// A leading number counts and the rest is dropped, so "12abc" gives 12. "1e400" is too large for a
// double and gives 0 both ways, while "99999999999" fits a double and its integer stops at
// INT_MAX.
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

// Fifteen significant digits are kept and no exponent is written: 0.1 + 0.2 prints as "0.3", and
// 1234567890123456.5 rounds to 1234567890123460. Negative zero loses its sign.
TEST(LenientNumber, NumberToTextIsPlainDecimal) {
  struct Case {
    double number;
    const char* text;
  } cases[] = {
      {5, "5"},
      {-10, "-10"},
      {-0.0, "0"},
      {2.5, "2.5"},
      {0.1, "0.1"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {1e20, "100000000000000000000"},
      {1e15, "1000000000000000"},
      {1e-5, "0.00001"},
      {-1e-5, "-0.00001"},
      {0.000123, "0.000123"},
      {1e15 + 0.25, "1000000000000000"},
      {123456789.125, "123456789.125"},
      {1234567890123456.5, "1234567890123460"},
      {0.99999999999999999, "1"},
  };
  for (const auto& c : cases) EXPECT_EQ(numberToText(c.number), c.text) << c.text;
}

// The fraction does not count against the limits: 2147483647.9 still gives INT_MAX, and
// 2147483648.0 is the first value refused above it.
TEST(LenientNumber, WholeNumberRefusesWhatIntCannotHold) {
  struct Case {
    double number;
    std::optional<int> whole;
  } cases[] = {
      {0, 0},
      {2.9, 2},
      {-2.9, -2},
      {2147483647.9, INT_MAX},
      {-2147483648.9, INT_MIN},
      {2147483648.0, std::nullopt},
      {-2147483649.0, std::nullopt},
      {1e300, std::nullopt},
      {-1e300, std::nullopt},
      {std::numeric_limits<double>::infinity(), std::nullopt},
      {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(wholeNumber(c.number), c.whole) << c.number;
}

// A difference of 0.00000001 is equal and 0.000001 is not, so the tolerance lies between the two.
TEST(LenientNumber, SameNumberWithinTolerance) {
  EXPECT_TRUE(sameNumber(2, 2.00000001));
  EXPECT_FALSE(sameNumber(2, 2.000001));
  EXPECT_TRUE(sameNumber(-1, textToNumber("-1")));
}
