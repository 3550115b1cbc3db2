#pragma once
// The numbers digit dictation listens for: a range the user sets (start, end, step).

#include <string>
#include <variant>
#include <vector>

namespace orvanta {

inline constexpr int kMostDictatedNumbers = 10000;
// Two ends of a range closer than this are the same number.
inline constexpr double kRangeTolerance = 1e-7;

// The numbers start, start + step, ... up to end (within kRangeTolerance) as decimal texts; the
// first is always there. A step that is not above 0, or a range of more than
// kMostDictatedNumbers numbers, gives a message for the user instead.
std::variant<std::vector<std::string>, std::string> dictationNumbers(double start, double end, double step);

} // namespace orvanta
