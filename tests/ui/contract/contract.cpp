/*
 * Supplies the fixture's helpers for opening a window and waiting on it, and runs each contract
 * case once per back end.
 */
#include "tests/ui/contract/backend.h"
#include "tests/support/eventually.h"

#include <chrono>

namespace contract {

bool Contract::settleUntil(const std::function<bool()>& condition) {
  return testing_support::eventually(
      [&] {
        // Settling before each check lets the condition see the effect of work already due.
        settle();
        return condition();
      },
      std::chrono::seconds(5));
}

std::unique_ptr<ui::Window> Contract::open(const ui::WindowDesign& design) {
  auto window = toolkit().createWindow(design);
  settle();
  return window;
}

INSTANTIATE_TEST_SUITE_P(Backends, Contract, testing::Values("fake", "wx"),
                         [](const testing::TestParamInfo<std::string>& backend) { return backend.param; });

} // namespace contract
