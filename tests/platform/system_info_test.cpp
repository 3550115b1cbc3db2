// Processes, network, power: the services that only read the system or must not act on it.

#include "platform/linux/linux_network.h"
#include "platform/linux/linux_power.h"
#include "platform/linux/linux_processes.h"
#include "platform/linux/linux_screen.h"
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

TEST(Processes, ListIncludesThisTestOnce) {
  std::string self = fs::read_symlink("/proc/self/exe").filename().string();
  auto names = platform::LinuxProcesses().executableNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), self), 1) << self;
  for (const auto& name : names) {
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(name.find('/'), std::string::npos) << name;
  }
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
