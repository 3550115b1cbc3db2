#pragma once

#include "platform/single_instance.h"

#include <thread>

namespace platform {

// The name is an abstract Unix socket of the user's session ("orvanta<runtime folder>/<name>",
// "orvanta/<uid>/<name>" without a runtime folder): the first copy listens on it, a later copy
// connects and hangs up. The kernel frees the name with the process, however it ends.
class LinuxSingleInstance : public SingleInstance {
public:
  LinuxSingleInstance() = default;
  ~LinuxSingleInstance() override;
  LinuxSingleInstance(const LinuxSingleInstance&) = delete;
  LinuxSingleInstance& operator=(const LinuxSingleInstance&) = delete;

  bool claim(const std::string& name, std::function<void()> laterStart) override;

private:
  void listen(std::function<void()> laterStart);

  int socket_ = -1;
  int stopPipe_[2] = {-1, -1};
  std::thread listener_;
};

} // namespace platform
