// Every accessibility test process gets an accessibility bus of its own: a D-Bus daemon with
// the accessibility configuration, its address in AT_SPI_BUS_ADDRESS before anything asks for
// it, so that this process, the programs it starts and the registry the daemon starts on demand
// meet there and never on the desktop's bus. Without the daemon or its configuration the
// variable is left unset and the accessibility tests skip.

#include "tests/support/child_process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using testing_support::ChildProcess;

constexpr const char* kConfiguration = "/usr/share/defaults/at-spi2/accessibility.conf";

class PrivateAccessibilityBus : public ::testing::Environment {
public:
  void SetUp() override {
    ::unsetenv("AT_SPI_BUS_ADDRESS");
    if (!std::filesystem::exists(kConfiguration)) return;
    char folder[] = "/tmp/orvanta-a11y-XXXXXX";
    if (!::mkdtemp(folder)) return;
    folder_ = folder;
    std::string address = "unix:path=" + folder_ + "/bus";
    // Set first: the registry the daemon starts inherits the daemon's environment. The registry
    // outlives a bus that goes away, but it stays in the daemon's process group and ends with it.
    ::setenv("AT_SPI_BUS_ADDRESS", address.c_str(), 1);
    daemon_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"dbus-daemon", std::string("--config-file=") + kConfiguration, "--address=" + address,
                                 "--nofork", "--print-address=1"},
        std::vector<std::string>{}, "/dev/null");
    // The daemon prints its address once it accepts connections.
    std::size_t from = 0;
    if (!daemon_->waitForLine(from, [](const std::string& line) { return !line.empty(); }, std::chrono::seconds(20)))
      TearDown();
  }

  void TearDown() override {
    ::unsetenv("AT_SPI_BUS_ADDRESS");
    daemon_.reset();
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
    folder_.clear();
  }

private:
  std::string folder_;
  std::unique_ptr<ChildProcess> daemon_;
};

[[maybe_unused]] ::testing::Environment* const kPrivateAccessibilityBus =
    ::testing::AddGlobalTestEnvironment(new PrivateAccessibilityBus);

} // namespace
