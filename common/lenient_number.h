#pragma once
// The forgiving number conversions used for every stored or typed number: a text that is empty
// or does not start with a number reads as 0, and whole numbers are written without decimals.

#include <optional>
#include <string>
#include <string_view>

namespace common {

// The number at the start of the text (blanks before it are skipped): "12abc" -> 12, "" -> 0.
double textToNumber(std::string_view text);

// textToNumber with the fraction dropped, held within the range of int.
int textToInt(std::string_view text);

// The number with its fraction dropped, or nothing when that lies outside the range of int
// (or the number is not finite): for values that must be refused rather than bent.
std::optional<int> wholeNumber(double value);

// Plain decimal, never an exponent: 5 -> "5", -3 -> "-3", 2.5 -> "2.5",
// 1e20 -> "100000000000000000000", 1e-5 -> "0.00001"; fractions to 15 significant digits
// (0.1 + 0.2 -> "0.3").
std::string numberToText(double value);

// Two numbers that stand for integers are the same when they differ by less than 1e-7.
bool sameNumber(double a, double b);

} // namespace common
