/*
 * Turns each power action into one logind call and returns that call's result; a value outside the
 * listed actions gives false.
 */
#include "platform/linux/linux_power.h"

namespace platform {

bool LinuxPower::request(PowerAction action) {
  switch (action) {
  case PowerAction::ShutDown: return logind_.callInteractive("PowerOff");
  case PowerAction::Restart: return logind_.callInteractive("Reboot");
  case PowerAction::LogOff: return logind_.callForOwnSession("TerminateSession");
  case PowerAction::Standby: return logind_.callInteractive("Suspend");
  }
  return false;
}

} // namespace platform
