#pragma once
// Requests to systemd-logind's manager object over D-Bus.

#include <string>

namespace platform {

class Logind {
public:
  // An empty address means the system bus.
  explicit Logind(std::string busAddress = {}) : busAddress_(std::move(busAddress)) {}

  // PowerOff, Reboot, Suspend ...: the one argument "interactive" is true, so the user may be
  // asked to authorize it.
  bool callInteractive(const char* method);
  // TerminateSession, LockSession ...: the one argument is the calling process's session.
  bool callForOwnSession(const char* method);

private:
  template <typename Argument>
  bool call(const char* method, const char* signature, Argument argument);

  std::string busAddress_;
};

} // namespace platform
