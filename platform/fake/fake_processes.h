#pragma once

#include "platform/processes.h"

namespace platform {

class FakeProcesses : public Processes {
public:
  std::vector<std::string> names;

  std::vector<std::string> executableNames() override { return names; }
};

} // namespace platform
