#pragma once

#include "platform/clock.h"

namespace platform {

class FakeClock : public Clock {
public:
  std::int64_t time = 0;
  std::int64_t now() override { return time; }
};

} // namespace platform
