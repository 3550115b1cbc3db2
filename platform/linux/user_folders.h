#pragma once
// Where the current user's files live, by the XDG base-directory rules.

#include <filesystem>

namespace platform {

struct UserFolders {
  std::filesystem::path home;      // $HOME, else the password database's entry
  std::filesystem::path config;    // $XDG_CONFIG_HOME, else home/.config
  std::filesystem::path data;      // $XDG_DATA_HOME, else home/.local/share
  std::filesystem::path temporary; // $TMPDIR, else /tmp

  static UserFolders ofCurrentUser();
  // Every folder inside `home`, as for a user whose environment sets nothing: for tests.
  static UserFolders inside(const std::filesystem::path& home);
};

} // namespace platform
