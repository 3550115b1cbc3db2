#pragma once
// Tells a double click from two single clicks by the time between two presses, for the tray
// icon, where GTK reports single presses only.

#include <optional>

namespace ui::wx {

class DoubleClickDetector {
public:
  explicit DoubleClickDetector(long long maxIntervalMs) : maxInterval_(maxIntervalMs) {}

  // A press at this time (milliseconds); true when it completes a double click.
  bool press(long long nowMs) {
    if (firstPress_ && nowMs - *firstPress_ <= maxInterval_) {
      firstPress_.reset(); // a third press starts a new click
      return true;
    }
    firstPress_ = nowMs;
    return false;
  }

private:
  long long maxInterval_;
  std::optional<long long> firstPress_;
};

} // namespace ui::wx
