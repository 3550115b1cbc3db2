#pragma once

namespace platform {

class Network {
public:
  virtual ~Network() = default;

  // Whether the computer has a way out to the Internet (not whether a host answers).
  virtual bool isConnected() = 0;
};

} // namespace platform
