#include "platform/program_folder.h"

#include <system_error>

namespace platform {

std::filesystem::path programFolder() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : exe.parent_path();
}

} // namespace platform
