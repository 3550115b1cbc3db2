#include "tests/ui/contract/backend.h"

#include <chrono>
#include <thread>

namespace contract {

bool Contract::settleUntil(const std::function<bool()>& condition) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  for (;;) {
    settle();
    if (condition()) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

std::unique_ptr<ui::Window> Contract::open(const ui::WindowDesign& design) {
  auto window = toolkit().createWindow(design);
  settle();
  return window;
}

INSTANTIATE_TEST_SUITE_P(Backends, Contract, testing::Values("fake", "wx"),
                         [](const testing::TestParamInfo<std::string>& backend) { return backend.param; });

} // namespace contract
