/*
 * Converts with localtime_r, which fills the caller's struct instead of a shared one.
 */
#include "common/local_time.h"

namespace common {

std::tm localFields(std::int64_t seconds) {
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm fields{};
  if (!localtime_r(&time, &fields)) return std::tm{};
  return fields;
}

} // namespace common
