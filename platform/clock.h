#pragma once
// The time of day, taken from whoever builds the program, so that tests can set it.

#include <chrono>
#include <cstdint>

namespace platform {

class Clock {
public:
  virtual ~Clock() = default;
  // Seconds since 1970-01-01 00:00 UTC.
  virtual std::int64_t now() = 0;
};

class SystemClock : public Clock {
public:
  std::int64_t now() override {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  }
};

} // namespace platform
