#pragma once
// One running copy of a program per user. The first copy to claim its name keeps it until it
// ends; a later copy's claim fails and tells the first one, which comes forward.

#include <functional>
#include <memory>
#include <string>

namespace platform {

class SingleInstance {
public:
  virtual ~SingleInstance() = default;

  // True when this process now holds the name: from then on laterStart runs, on a thread of
  // the service, each time another copy tries to claim it. False when another process holds
  // the name; it has been told.
  virtual bool claim(const std::string& name, std::function<void()> laterStart) = 0;
};

std::unique_ptr<SingleInstance> createSingleInstance();

} // namespace platform
