#pragma once

#include <string>
#include <vector>

namespace platform {

class Processes {
public:
  virtual ~Processes() = default;

  // The executable file name (without folder) of every running process the user may inspect,
  // the calling process included; one entry per process.
  virtual std::vector<std::string> executableNames() = 0;
};

} // namespace platform
