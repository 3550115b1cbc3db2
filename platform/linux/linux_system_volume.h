#pragma once

#include "platform/system_volume.h"

#include <memory>
#include <string>

namespace platform {

// The PulseAudio (or PipeWire) default sink; maximum() is the sink's normal full volume.
// The connection is made on first use and again after it broke; every request gives up after
// two seconds, so a missing or stuck server reads as volume 0 and takes no changes.
class LinuxSystemVolume : public SystemVolume {
public:
  // An empty server means the usual one ($PULSE_SERVER, else the user's session server).
  explicit LinuxSystemVolume(std::string server = {});
  ~LinuxSystemVolume() override;
  LinuxSystemVolume(const LinuxSystemVolume&) = delete;
  LinuxSystemVolume& operator=(const LinuxSystemVolume&) = delete;

  int maximum() override;
  VolumeLevels levels() override;
  void setLevels(VolumeLevels levels) override;
  bool muted() override;
  void setMuted(bool muted) override;

private:
  class Session;
  Session* session();

  std::string server_;
  std::unique_ptr<Session> session_;
};

} // namespace platform
