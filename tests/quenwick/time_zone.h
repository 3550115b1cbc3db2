#pragma once
// Central European time with its summer time, for tests of local times: the clock springs
// forward at 02:00 on the last Sunday of March and falls back at 03:00 on the last Sunday of
// October. A POSIX rule, so no time zone database is needed.

#include <cstdlib>
#include <ctime>

namespace testing_support {

inline void useCentralEuropeanTime() {
  ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  ::tzset();
}

} // namespace testing_support
