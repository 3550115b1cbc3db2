/*
 * Works out the user's folders in two steps: inside derives a full set of defaults from the home
 * folder, then ofCurrentUser replaces single entries with absolute paths from the environment.
 * Nothing is created or checked on disk.
 */
#include "platform/linux/user_folders.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace platform {
namespace fs = std::filesystem;

namespace {

// An absolute path from the environment; relative ones are ignored, as the XDG rules say.
fs::path absoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (!value || value[0] != '/') return {};
  return value;
}

fs::path homeFolder() {
  if (auto home = absoluteFromEnvironment("HOME"); !home.empty()) return home;
  // The entry lies in storage that getpwuid reuses; returning a path copies the folder out of it.
  // Without an entry the root folder stands in, so home is never empty.
  if (const passwd* entry = ::getpwuid(::geteuid()); entry && entry->pw_dir) return entry->pw_dir;
  return "/";
}

} // namespace

UserFolders UserFolders::ofCurrentUser() {
  UserFolders folders = inside(homeFolder());
  if (auto config = absoluteFromEnvironment("XDG_CONFIG_HOME"); !config.empty()) folders.config = config;
  if (auto data = absoluteFromEnvironment("XDG_DATA_HOME"); !data.empty()) folders.data = data;
  if (auto temporary = absoluteFromEnvironment("TMPDIR"); !temporary.empty()) folders.temporary = temporary;
  return folders;
}

UserFolders UserFolders::inside(const fs::path& home) {
  return {home, home / ".config", home / ".local" / "share", "/tmp"};
}

} // namespace platform
