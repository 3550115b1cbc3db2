#pragma once

#include "platform/housekeeping.h"
#include "platform/linux/user_folders.h"

namespace platform {

// Clears data/recently-used.xbel, the list GTK programs keep; cleans folders.temporary.
class LinuxHousekeeping : public Housekeeping {
public:
  explicit LinuxHousekeeping(UserFolders folders) : folders_(std::move(folders)) {}

  bool clearRecentDocuments() override;
  // Walks the temporary folder without following links and without leaving its file system;
  // deletes the regular files the user owns that were neither read nor written for 24 hours.
  bool deleteTemporaryFiles() override;

private:
  UserFolders folders_;
};

} // namespace platform
