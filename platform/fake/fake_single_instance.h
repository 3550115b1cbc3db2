#pragma once

#include "platform/single_instance.h"

namespace platform {

class FakeSingleInstance : public SingleInstance {
public:
  bool heldElsewhere = false;
  std::function<void()> laterStart;

  bool claim(const std::string&, std::function<void()> onLaterStart) override {
    if (heldElsewhere) return false;
    laterStart = std::move(onLaterStart);
    return true;
  }
};

} // namespace platform
