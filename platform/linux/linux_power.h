#pragma once

#include "platform/linux/logind.h"
#include "platform/power.h"

namespace platform {

// Through systemd-logind: PowerOff, Reboot, TerminateSession (own session) and Suspend.
class LinuxPower : public Power {
public:
  explicit LinuxPower(Logind logind = Logind()) : logind_(std::move(logind)) {}

  bool request(PowerAction action) override;

private:
  Logind logind_;
};

} // namespace platform
