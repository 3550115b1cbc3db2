#pragma once

#include "platform/fake/fake_journal.h"
#include "platform/shell.h"

namespace platform {

class FakeShell : public Shell, public JournalingFake {
public:
  std::vector<std::string> opened;
  std::vector<std::vector<std::string>> ran;
  std::vector<std::string> helpPages;
  bool succeeds = true; // what every call returns (an empty target always fails)

  bool open(const std::string& target) override {
    note("shell.open " + target);
    opened.push_back(target);
    return succeeds && !target.empty();
  }
  bool run(const std::vector<std::string>& argv) override {
    std::string call = "shell.run";
    for (const auto& arg : argv) call += " " + arg;
    note(call);
    ran.push_back(argv);
    return succeeds && !argv.empty();
  }
  bool openHelpPage(const std::string& name) override {
    note("shell.openHelpPage " + name);
    helpPages.push_back(name);
    return succeeds;
  }
};

} // namespace platform
