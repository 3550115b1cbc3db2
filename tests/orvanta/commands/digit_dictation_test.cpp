/*
 * Checks the list of numbers made from a start, an end and a step, which comes back either as
 * texts or as an error message.
 */
#include "orvanta/commands/digit_dictation.h"

#include <cmath>
#include <gtest/gtest.h>

using orvanta::dictationNumbers;

TEST(DictationNumbers, Ranges) {
  using Numbers = std::vector<std::string>;
  // std::get throws if the result holds the error message, so an unexpected refusal fails the
  // test.
  auto numbers = [](double a, double b, double step) { return std::get<Numbers>(dictationNumbers(a, b, step)); };
  EXPECT_EQ(numbers(1, 10, 1), (Numbers{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
  // In doubles, adding 0.1 three times gives slightly more than 0.3, yet the end must still be
  // included.
  EXPECT_EQ(numbers(0, 0.3, 0.1), (Numbers{"0", "0.1", "0.2", "0.3"}));
  EXPECT_EQ(numbers(5, 5, 1), Numbers{"5"});
  EXPECT_EQ(numbers(9, 1, 1), Numbers{"9"}) << "the first number is always there";
  EXPECT_EQ(numbers(-2, 2, 2), (Numbers{"-2", "0", "2"}));
  EXPECT_EQ(numbers(1, 10000, 1).size(), 10000u);
  EXPECT_EQ(numbers(0.00001, 0.00003, 0.00001), (Numbers{"0.00001", "0.00002", "0.00003"})) << "never 1e-05";
  EXPECT_EQ(numbers(1e15 + 0.5, 0, 1), Numbers{"1000000000000000"}) << "never 1e+15";
}

TEST(DictationNumbers, RefusesRangesThatNeverEndOrAreTooLarge) {
  // NaN compares false with everything, so a plain "step <= 0" would let it through.
  for (double step : {0.0, -1.0, std::nan("")})
    EXPECT_TRUE(std::holds_alternative<std::string>(dictationNumbers(1, 10, step))) << step;
  // This is 10001 numbers, one more than the longest range accepted above.
  EXPECT_TRUE(std::holds_alternative<std::string>(dictationNumbers(1, 10001, 1)));
  EXPECT_TRUE(std::holds_alternative<std::string>(dictationNumbers(0, 1, 1e-9)));
}
