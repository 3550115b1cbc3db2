#include "platform/linux/linux_processes.h"

#include <filesystem>
#include <system_error>

namespace platform {
namespace fs = std::filesystem;

std::vector<std::string> LinuxProcesses::executableNames() {
  // The kernel marks an executable replaced or removed since the start this way.
  constexpr std::string_view kDeleted = " (deleted)";
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator("/proc", ec)) {
    const std::string pid = entry.path().filename().string();
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code linkError;
    std::string name = fs::read_symlink(entry.path() / "exe", linkError).filename().string();
    if (linkError || name.empty()) continue; // kernel threads, other users, exited meanwhile
    if (name.ends_with(kDeleted)) name.resize(name.size() - kDeleted.size());
    names.push_back(std::move(name));
  }
  return names;
}

} // namespace platform
