#pragma once
// Waits for a condition that must come true soon; false (instead of hanging) if it does not.

#include <chrono>
#include <thread>

namespace testing_support {

template <class Condition>
bool eventually(Condition condition, std::chrono::seconds limit = std::chrono::seconds(10)) {
  for (auto deadline = std::chrono::steady_clock::now() + limit; !condition();) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

} // namespace testing_support
