#pragma once
// One list of the calls made to all fake services, in the order they came, for tests that
// check an order across services (text on the clipboard before Ctrl+V is pressed).

#include <string>
#include <vector>

namespace platform {

struct FakeJournal {
  std::vector<std::string> calls;
};

// Fakes note their calls here when a journal is attached.
class JournalingFake {
public:
  FakeJournal* journal = nullptr;

protected:
  void note(std::string call) {
    if (journal) journal->calls.push_back(std::move(call));
  }
};

} // namespace platform
