/*
 * Reads the /proc/self/exe link to locate the running executable; if that fails, programFolder
 * gives the current folder and executableName an empty string.
 */
#include "platform/program_folder.h"

#include <system_error>

namespace platform {

namespace {
std::filesystem::path runningExecutable() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe;
}
} // namespace

std::filesystem::path programFolder() {
  auto exe = runningExecutable();
  return exe.empty() ? std::filesystem::current_path() : exe.parent_path();
}

std::string executableName() { return runningExecutable().filename().string(); }

} // namespace platform
