#pragma once
// Ending the session or the computer's run.

namespace platform {

enum class PowerAction { ShutDown, Restart, LogOff, Standby };

class Power {
public:
  virtual ~Power() = default;

  // Asks the system to carry out the action now; running programs may be asked to close.
  // False when the request could not be made or was refused.
  virtual bool request(PowerAction action) = 0;
};

} // namespace platform
