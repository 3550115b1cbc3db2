#include "platform/linux/linux_shell.h"

#include "platform/linux/spawn.h"

#include <system_error>
#include <unistd.h>

namespace platform {
namespace fs = std::filesystem;

namespace {

// "scheme:..." as web and mail addresses start; at least two letters, so that a Windows
// drive letter is not taken for one.
bool isAddress(const std::string& target) {
  size_t colon = target.find(':');
  if (colon == std::string::npos || colon < 2) return false;
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (!letter(target[0])) return false;
  for (size_t i = 1; i < colon; ++i) {
    char c = target[i];
    if (!letter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

bool isExecutableFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

} // namespace

LinuxShell::LinuxShell(fs::path programFolder, fs::path home, std::vector<std::string> opener)
    : programFolder_(std::move(programFolder)), home_(std::move(home)), opener_(std::move(opener)) {}

bool LinuxShell::open(const std::string& target) {
  if (target.empty()) return false;
  if (isAddress(target)) return openWithOpener(target);
  if (target.starts_with("www.")) return openWithOpener("http://" + target);

  fs::path path = target;
  if (target == "~") path = home_;
  else if (target.starts_with("~/")) path = home_ / target.substr(2);

  std::error_code ec;
  if (fs::exists(path, ec)) {
    // Absolute, so that neither PATH nor a leading '-' can change what is meant.
    fs::path absolute = fs::absolute(path, ec);
    if (isExecutableFile(absolute)) return run({absolute.string()});
    return openWithOpener(absolute.string());
  }
  // A bare program name is found on PATH, as the Windows shell finds "notepad.exe".
  if (target.find('/') == std::string::npos) return run({target});
  return false;
}

bool LinuxShell::run(const std::vector<std::string>& argv) { return spawnDetached(argv); }

bool LinuxShell::openHelpPage(const std::string& name) {
  fs::path page = programFolder_ / "help" / (name + ".htm");
  std::error_code ec;
  if (!fs::is_regular_file(page, ec)) return false;
  return openWithOpener(page.string());
}

bool LinuxShell::openWithOpener(const std::string& target) {
  std::vector<std::string> argv = opener_;
  argv.push_back(target);
  return run(argv);
}

} // namespace platform
