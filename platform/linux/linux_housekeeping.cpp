/*
 * Empties the list of recently used files and deletes old files below the temporary folder. The
 * deletion walks the tree through open directory descriptors, while one Cleaner carries the user,
 * device and cutoff down the recursion and collects failed deletions in its flag. Folders stay,
 * even when they end up empty.
 */
#include "platform/linux/linux_housekeeping.h"

#include "common/atomic_file.h"

#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kEmptyRecentList =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<xbel version=\"1.0\"\n"
    "      xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n"
    "      xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\"\n"
    "></xbel>\n";

constexpr int kMaxDepth = 32; // deeper folders are left alone rather than risking the fd limit

struct Cleaner {
  uid_t user;
  // Device of the starting folder; folders on another mounted file system are not entered.
  dev_t device;
  std::time_t cutoff;
  bool allDeleted = true;

  // Both times must lie before the cutoff: a file written last week but read an hour ago stays.
  bool untouched(const struct stat& st) const { return st.st_mtime < cutoff && st.st_atime < cutoff; }

  // Takes ownership of `folder`, an open directory descriptor.
  void clean(int folder, int depth) {
    // On success the stream owns the descriptor, so closedir closes it; until then fstatat,
    // unlinkat and openat still use it.
    DIR* listing = ::fdopendir(folder);
    if (!listing) {
      ::close(folder);
      return;
    }
    while (const dirent* entry = ::readdir(listing)) {
      std::string_view name = entry->d_name;
      if (name == "." || name == "..") continue;
      struct stat st {};
      // A symbolic link is examined itself, not its target, so it matches neither branch below and
      // stays.
      if (::fstatat(folder, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
      if (S_ISREG(st.st_mode) && st.st_uid == user && untouched(st)) {
        // ENOENT means the file is already gone, which is no failure.
        if (::unlinkat(folder, entry->d_name, 0) != 0 && errno != ENOENT) allDeleted = false;
      } else if (S_ISDIR(st.st_mode) && st.st_dev == device && depth < kMaxDepth) {
        // O_NOFOLLOW: a folder swapped for a link since fstatat is not entered.
        int inner = ::openat(folder, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (inner >= 0) clean(inner, depth + 1);
      }
    }
    ::closedir(listing);
  }
};

} // namespace

bool LinuxHousekeeping::clearRecentDocuments() {
  fs::path list = folders_.data / "recently-used.xbel";
  std::error_code ec;
  // Without a list there is nothing to clear, and none is created.
  if (!fs::exists(fs::symlink_status(list, ec))) return true;
  return common::writeFileAtomically(list, kEmptyRecentList);
}

bool LinuxHousekeeping::deleteTemporaryFiles() {
  int root = ::open(folders_.temporary.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (root < 0) return false;
  struct stat st {};
  if (::fstat(root, &st) != 0) {
    ::close(root);
    return false;
  }
  Cleaner cleaner{::geteuid(), st.st_dev, std::time(nullptr) - 24 * 60 * 60};
  cleaner.clean(root, 0);
  return cleaner.allDeleted;
}

} // namespace platform
