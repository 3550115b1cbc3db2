#pragma once

#include "platform/network.h"

namespace platform {

class FakeNetwork : public Network {
public:
  bool connected = true;

  bool isConnected() override { return connected; }
};

} // namespace platform
