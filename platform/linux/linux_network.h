#pragma once

#include "platform/network.h"

#include <filesystem>

namespace platform {

// Connected when the kernel's routing table has a default route that is up.
class LinuxNetwork : public Network {
public:
  explicit LinuxNetwork(std::filesystem::path routeTable = "/proc/net/route") : routeTable_(std::move(routeTable)) {}

  bool isConnected() override;

private:
  std::filesystem::path routeTable_;
};

} // namespace platform
