#pragma once

#include "platform/desktop.h"
#include "platform/fake/fake_journal.h"

#include <map>

namespace platform {

// Autostart entries live in memory; the folders are whatever the test sets (not created).
class FakeDesktop : public Desktop, public JournalingFake {
public:
  struct Entry {
    std::filesystem::path target;
    std::string description;

    bool operator==(const Entry&) const = default;
  };

  std::filesystem::path desktop = "/home/user/Desktop";
  std::filesystem::path favorites = "/home/user/Favorites";
  std::map<std::string, Entry> autostart;
  bool succeeds = true;

  std::filesystem::path desktopFolder() override { return desktop; }
  std::filesystem::path favoritesFolder() override { return favorites; }
  bool createAutostartEntry(const std::string& name, const std::filesystem::path& target,
                            const std::string& description) override {
    note("desktop.createAutostartEntry " + name + " " + target.string() + " " + description);
    if (!succeeds) return false;
    autostart[name] = {target, description};
    return true;
  }
  bool deleteAutostartEntry(const std::string& name) override {
    note("desktop.deleteAutostartEntry " + name);
    return succeeds && autostart.erase(name) == 1;
  }
  bool hasAutostartEntry(const std::string& name) override { return autostart.contains(name); }
};

} // namespace platform
