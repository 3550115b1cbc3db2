#pragma once

#include "platform/fake/fake_journal.h"
#include "platform/power.h"

namespace platform {

class FakePower : public Power, public JournalingFake {
public:
  std::vector<PowerAction> requests;
  bool succeeds = true;

  bool request(PowerAction action) override {
    static constexpr const char* kNames[] = {"shutDown", "restart", "logOff", "standby"};
    note(std::string("power.request ") + kNames[static_cast<int>(action)]);
    requests.push_back(action);
    return succeeds;
  }
};

} // namespace platform
