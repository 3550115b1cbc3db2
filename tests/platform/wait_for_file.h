#pragma once
// Started programs run on their own: tests wait for the file they leave behind.

#include <chrono>
#include <filesystem>
#include <thread>

namespace testing_support {

inline bool waitForFile(const std::filesystem::path& file, std::chrono::seconds limit = std::chrono::seconds(20)) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (!std::filesystem::exists(file)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

} // namespace testing_support
