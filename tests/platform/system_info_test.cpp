// Processes, network, power: the services that only read the system or must not act on it.

#include "platform/linux/linux_network.h"
#include "platform/linux/linux_power.h"
#include "platform/linux/linux_processes.h"
#include "platform/linux/linux_screen.h"
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

TEST(Processes, ListHoldsThisTestAndOtherProgramsByFileName) {
  TempFolder folder;
  fs::path probe = folder / ("orvanta-probe " + std::to_string(::getpid())); // a name no other process has
  fs::copy_file("/bin/sleep", probe);
  pid_t child = ::fork();
  if (child == 0) {
    ::execl(probe.c_str(), probe.c_str(), "30", nullptr);
    ::_exit(127);
  }
  ASSERT_GT(child, 0);
  auto count = [](const std::vector<std::string>& names, const std::string& name) {
    return std::count(names.begin(), names.end(), name);
  };
  // The child shows the probe's name once it has executed it.
  std::vector<std::string> names;
  for (int attempt = 0; attempt < 500 && count(names, probe.filename()) == 0; ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    names = platform::LinuxProcesses().executableNames();
  }
  EXPECT_EQ(count(names, probe.filename()), 1);
  // Other copies of this test may run in parallel.
  EXPECT_GE(count(names, fs::read_symlink("/proc/self/exe").filename()), 1);
  for (const auto& name : names) EXPECT_EQ(name.find('/'), std::string::npos) << name;

  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  EXPECT_EQ(count(platform::LinuxProcesses().executableNames(), probe.filename()), 0);
}

TEST(Network, ConnectedExactlyWhenADefaultRouteIsUp) {
  const std::string header = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
  struct Case {
    std::string routes;
    bool connected;
  };
  const std::vector<Case> cases = {
      {"eth0\t00000000\t0101A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
       "eth0\t0001A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n",
       true},
      {"eth0\t0001A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n", false},
      {"eth0\t00000000\t0101A8C0\t0002\t0\t0\t100\t00000000\t0\t0\t0\n", false}, // not up
      {"", false},
      {"garbage\n", false},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.routes);
    std::ofstream(folder / "route") << header << c.routes;
    EXPECT_EQ(platform::LinuxNetwork(folder / "route").isConnected(), c.connected);
  }
  EXPECT_FALSE(platform::LinuxNetwork(folder / "missing").isConnected());
}

// Only a bus that cannot be reached: no test may ask the real system to power off.
TEST(Power, AnUnreachableBusRefusesEveryRequest) {
  platform::Logind unreachable("unix:path=/nonexistent/orvanta-test-bus");
  platform::LinuxPower power(unreachable);
  for (auto action : {platform::PowerAction::ShutDown, platform::PowerAction::Restart,
                      platform::PowerAction::LogOff, platform::PowerAction::Standby})
    EXPECT_FALSE(power.request(action));
  EXPECT_FALSE(platform::LinuxScreen(unreachable).lock());
}

} // namespace
