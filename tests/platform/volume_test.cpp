/*
 * With no server at the given address the volume still has a positive maximum, reads as zero and
 * unmuted, and forgets changes instead of remembering them.
 */
#include "platform/linux/linux_system_volume.h"

#include <gtest/gtest.h>

namespace {

using platform::LinuxSystemVolume;
using platform::VolumeLevels;

TEST(SystemVolume, WithoutAServerReadsZeroAndIgnoresChanges) {
  LinuxSystemVolume volume("unix:/nonexistent/orvanta-test/native");
  EXPECT_GT(volume.maximum(), 0);
  EXPECT_EQ(volume.levels(), (VolumeLevels{0, 0}));
  volume.setLevels({1000, 2000});
  volume.setMuted(true);
  EXPECT_EQ(volume.levels(), (VolumeLevels{0, 0}));
  EXPECT_FALSE(volume.muted());
}

} // namespace
