#pragma once

#include "platform/shell.h"

#include <filesystem>

namespace platform {

// An executable file is started itself; files, folders and addresses go to the opener
// (xdg-open, which hands them to the desktop's default program). A bare program name is looked
// up on PATH only; a relative path starts at the home folder, never at the current folder.
class LinuxShell : public Shell {
public:
  LinuxShell(std::filesystem::path programFolder, std::filesystem::path home,
             std::vector<std::string> opener = {"xdg-open"});

  bool open(const std::string& target) override;
  bool run(const std::vector<std::string>& argv) override;
  bool openHelpPage(const std::string& name) override;

private:
  bool openWithOpener(const std::string& target);
  // The path a target with a slash names: "~" and relative paths start at the home folder.
  std::filesystem::path fromHome(const std::string& target) const;

  std::filesystem::path programFolder_;
  std::filesystem::path home_;
  std::vector<std::string> opener_;
};

} // namespace platform
