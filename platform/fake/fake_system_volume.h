#pragma once

#include "platform/fake/fake_journal.h"
#include "platform/system_volume.h"

#include <algorithm>

namespace platform {

class FakeSystemVolume : public SystemVolume, public JournalingFake {
public:
  int full = 65535;
  VolumeLevels current{32768, 32768};
  bool mute = false;
  std::vector<VolumeLevels> setCalls; // as asked, before holding within range

  int maximum() override { return full; }
  VolumeLevels levels() override { return current; }
  void setLevels(VolumeLevels levels) override {
    note("volume.setLevels " + std::to_string(levels.left) + " " + std::to_string(levels.right));
    setCalls.push_back(levels);
    current = {std::clamp(levels.left, 0, full), std::clamp(levels.right, 0, full)};
  }
  bool muted() override { return mute; }
  void setMuted(bool muted) override {
    note(muted ? "volume.setMuted true" : "volume.setMuted false");
    mute = muted;
  }
};

} // namespace platform
