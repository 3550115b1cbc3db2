#pragma once

#include "platform/desktop.h"
#include "platform/linux/user_folders.h"

#include <vector>

namespace platform {

// The desktop folder comes from XDG_DESKTOP_DIR in config/user-dirs.dirs (else home/Desktop);
// autostart entries are desktop entry files config/autostart/<name>.desktop.
class LinuxDesktop : public Desktop {
public:
  explicit LinuxDesktop(UserFolders folders) : folders_(std::move(folders)) {}

  std::filesystem::path desktopFolder() override;
  std::filesystem::path favoritesFolder() override;
  bool createAutostartEntry(const std::string& name, const std::filesystem::path& target,
                            const std::string& description) override;
  bool deleteAutostartEntry(const std::string& name) override;
  bool hasAutostartEntry(const std::string& name) override;

private:
  std::filesystem::path autostartFile(const std::string& name) const;

  UserFolders folders_;
};

// The Exec value of a desktop entry that runs exactly `argv`: arguments quoted by the desktop
// entry rules, then escaped as a key-file string.
std::string desktopEntryExec(const std::vector<std::string>& argv);

} // namespace platform
