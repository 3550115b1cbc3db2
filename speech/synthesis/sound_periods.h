#pragma once
// When speech was heard from the output: the latest periods, the last one open while it lasts.

#include <chrono>
#include <cstddef>
#include <deque>

namespace speech {

class SoundPeriods {
public:
  using Clock = std::chrono::steady_clock;

  // Sound is heard at `at`: a period begins unless one is open.
  void sounding(Clock::time_point at);
  // Nothing is heard from `at` on: the open period, if any, ends there.
  void silent(Clock::time_point at);
  bool isOpen() const { return open_; }
  // Whether sound was heard at some moment of [from, to]; an open period lasts until now.
  bool soundedBetween(Clock::time_point from, Clock::time_point to, Clock::time_point now) const;

private:
  struct Period {
    Clock::time_point begin, end;
  };
  static constexpr std::size_t kKept = 64;

  std::deque<Period> periods_;
  bool open_ = false;
};

} // namespace speech
