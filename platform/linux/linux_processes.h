#pragma once

#include "platform/processes.h"

namespace platform {

// Reads the executable link of every process in /proc; processes of other users that may not
// be inspected are left out.
class LinuxProcesses : public Processes {
public:
  std::vector<std::string> executableNames() override;
};

} // namespace platform
