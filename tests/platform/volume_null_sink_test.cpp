#include "platform/linux/linux_system_volume.h"
#include "tests/support/pulse_server.h"

#include <gtest/gtest.h>

namespace {

using platform::LinuxSystemVolume;
using platform::VolumeLevels;

// Only the private server's null sink is ever changed: its address is given explicitly.
TEST(SystemVolume, SetsAndReadsTheNullSinkOfAPrivateServer) {
  testing_support::PulseServer server;
  ASSERT_TRUE(server.running()) << server.error();
  LinuxSystemVolume volume(server.address());
  int full = volume.maximum();

  volume.setLevels({20000, 45000});
  EXPECT_EQ(volume.levels(), (VolumeLevels{20000, 45000}));
  volume.setLevels({-5, full * 4});
  EXPECT_EQ(volume.levels(), (VolumeLevels{0, full}));

  volume.setMuted(true);
  EXPECT_TRUE(volume.muted());
  EXPECT_EQ(volume.levels(), (VolumeLevels{0, full})); // muting keeps the levels
  volume.setMuted(false);
  EXPECT_FALSE(volume.muted());
}

} // namespace
