#pragma once
// Calendar fields of a moment in the computer's time zone.

#include <cstdint>
#include <ctime>

namespace common {

// The fields of `seconds` since 1970-01-01 UTC in local time; all zero (std::tm{}) for a moment
// the system cannot convert.
std::tm localFields(std::int64_t seconds);

} // namespace common
