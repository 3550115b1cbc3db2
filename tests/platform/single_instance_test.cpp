/*
 * One object holds a name until it is destroyed; a further claim on that name fails and makes the
 * holder's callback run. That call may come after the failed claim has returned, so it is counted
 * atomically and waited for.
 */
#include "platform/linux/linux_single_instance.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <random>
#include <thread>

namespace {

// The random part keeps test runs side by side from claiming each other's name.
std::string uniqueName() { return "single-instance-test-" + std::to_string(std::random_device()()); }

bool waitFor(const std::atomic<int>& count, int expected) {
  // Polls for at least 2.5 seconds (500 times 5 ms); a count beyond the expected one also gives
  // false.
  for (int i = 0; i < 500 && count < expected; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return count == expected;
}

} // namespace

TEST(SingleInstance, ALaterClaimFailsAndTellsTheFirst) {
  const std::string name = uniqueName();
  std::atomic<int> laterStarts = 0;
  auto first = std::make_unique<platform::LinuxSingleInstance>();
  ASSERT_TRUE(first->claim(name, [&] { ++laterStarts; }));

  for (int copy = 1; copy <= 2; ++copy) {
    platform::LinuxSingleInstance later;
    EXPECT_FALSE(later.claim(name, [] { ADD_FAILURE() << "a copy that does not hold the name heard of another"; }));
    EXPECT_TRUE(waitFor(laterStarts, copy));
  }
  platform::LinuxSingleInstance otherName;
  EXPECT_TRUE(otherName.claim(name + "-other", [] {}));

  first.reset(); // the name is free again once its holder ends
  platform::LinuxSingleInstance next;
  EXPECT_TRUE(next.claim(name, [] {}));
}
