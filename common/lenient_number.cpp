#include "common/lenient_number.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>

namespace common {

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

std::string numberToText(double value) {
  if (!std::isfinite(value)) return "0";
  if (value == 0) return "0"; // no "-0"
  char buffer[400];
  // Fractions get 15 significant digits, so sums such as 0.1 + 0.2 read "0.3".
  auto [end, ec] = value == std::trunc(value)
                       ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
                       : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  return ec == std::errc() ? std::string(buffer, end) : "0";
}

bool sameNumber(double a, double b) { return std::fabs(a - b) < 1e-7; }

} // namespace common
