// Every display test process gets an X server of its own (Xvfb, 1280x800, 24-bit), so that the
// windows, pointer moves, key presses and clipboard of parallel tests never meet. The server
// is started before the first test and stopped after the last; without Xvfb, DISPLAY is left
// unset and the display tests skip.

#include "tests/support/child_process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

using testing_support::ChildProcess;

class PrivateDisplay : public ::testing::Environment {
public:
  void SetUp() override {
    ::unsetenv("DISPLAY");
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp",
                                 "-noreset"},
        std::vector<std::string>{}, "/dev/null");
    // The server writes its display number once it accepts clients.
    std::size_t from = 0;
    auto number = server_->waitForLine(from, [](const std::string& line) { return !line.empty(); },
                                       std::chrono::seconds(20));
    if (!number) {
      server_.reset();
      return;
    }
    ::setenv("DISPLAY", (":" + number->text).c_str(), 1);
  }

  void TearDown() override { server_.reset(); }

private:
  std::unique_ptr<ChildProcess> server_;
};

[[maybe_unused]] ::testing::Environment* const kPrivateDisplay =
    ::testing::AddGlobalTestEnvironment(new PrivateDisplay);

} // namespace
