#include "common/lenient_number.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace common {

namespace {

// A number that is not whole, to 15 significant digits and without an exponent: 1e-05 ->
// "0.00001", 1234567890123456.7 -> "1234567890123460".
std::string plainFraction(double value) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
  if (ec != std::errc()) return "0";
  std::string_view scientific(buffer, static_cast<size_t>(end - buffer)); // "-1.23450000000000e-05"
  bool negative = scientific.front() == '-';
  if (negative) scientific.remove_prefix(1);
  size_t e = scientific.find('e');
  int exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());
  std::string digits = std::string(scientific.substr(0, 1)) + std::string(scientific.substr(2, e - 2));
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  int whole = exponent + 1; // digits before the decimal point
  std::string text;
  if (whole <= 0) {
    text = "0." + std::string(static_cast<size_t>(-whole), '0') + digits;
  } else if (static_cast<size_t>(whole) >= digits.size()) {
    text = digits + std::string(static_cast<size_t>(whole) - digits.size(), '0');
  } else {
    text = digits.substr(0, static_cast<size_t>(whole)) + "." + digits.substr(static_cast<size_t>(whole));
  }
  return negative ? "-" + text : text;
}

} // namespace

double textToNumber(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  double value = 0;
  // from_chars takes no sign and no "inf"/"nan" words here, since they are not numbers typed by
  // a user; a leading '.' is allowed ("0.5" and ".5" alike).
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.'))
    return 0;
  // Beyond double's range (1e400) counts as not a number.
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) return 0;
  return negative ? -value : value;
}

int textToInt(std::string_view text) {
  double value = std::trunc(textToNumber(text));
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

std::optional<int> wholeNumber(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  double whole = std::trunc(value);
  if (whole < static_cast<double>(INT_MIN) || whole > static_cast<double>(INT_MAX)) return std::nullopt;
  return static_cast<int>(whole);
}

std::string numberToText(double value) {
  if (!std::isfinite(value)) return "0";
  if (value == 0) return "0"; // no "-0"
  if (value != std::trunc(value)) return plainFraction(value);
  char buffer[400]; // the largest double has 309 digits
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return ec == std::errc() ? std::string(buffer, end) : "0";
}

bool sameNumber(double a, double b) { return std::fabs(a - b) < 1e-7; }

} // namespace common
