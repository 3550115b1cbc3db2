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

  // A bare program name is found on PATH, as the Windows shell finds "notepad.exe"; never in
  // the current folder.
  if (target.find('/') == std::string::npos && target != "~") {
    auto program = findOnPath(target);
    return program && run({*program});
  }
  // Absolute, so that neither PATH nor a leading '-' can change what is meant.
  fs::path path = fromHome(target);
  std::error_code ec;
  if (!fs::exists(path, ec)) return false;
  if (isExecutableFile(path)) return run({path.string()});
  return openWithOpener(path.string());
}

bool LinuxShell::run(const std::vector<std::string>& argv) {
  if (argv.empty() || argv.front().find('/') == std::string::npos) return spawnDetached(argv);
  std::vector<std::string> located = argv;
  located.front() = fromHome(argv.front()).string();
  return spawnDetached(located);
}

fs::path LinuxShell::fromHome(const std::string& target) const {
  if (target == "~") return home_;
  if (target.starts_with("~/")) return home_ / target.substr(2);
  fs::path path = target;
  return path.is_absolute() ? path : home_ / path;
}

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
