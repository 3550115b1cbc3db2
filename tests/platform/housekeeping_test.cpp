/*
 * Checks the clearing of temporary files and of the recent documents list, using throwaway folders
 * in place of the user's own. Files are written first and then given old timestamps, because
 * writing renews them; the housekeeping call follows, and the tests look at what is left. Most
 * temporary-file cases are about what must survive: fresh files, folders, links and other users'
 * files.
 */
#include "platform/linux/linux_housekeeping.h"
#include "tests/support/temp_folder.h"

#include <fcntl.h>
#include <fstream>
#include <glib.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using platform::LinuxHousekeeping;
using platform::UserFolders;
using testing_support::TempFolder;

// Creates missing parent folders, so a nested path can be given directly; the file is closed on
// return.
void write(const fs::path& file, const std::string& text = "x") {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// Sets both the access and the modification time back, without following a link.
void age(const fs::path& path, int days) {
  // Whole days back from now in seconds: 2 days is 2 * 24 * 60 * 60 = 172800.
  timespec when{::time(nullptr) - days * 24 * 60 * 60, 0};
  timespec times[2] = {when, when};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

class TemporaryFilesTest : public ::testing::Test {
protected:
  TempFolder temporary;
  TempFolder outside;
  // The lambda runs during construction and reads both folders, so they must be declared above.
  // Only the temporary folder is swapped; the other user folders lie inside outside, which also
  // holds the link targets.
  LinuxHousekeeping housekeeping{[this] {
    UserFolders folders = UserFolders::inside(outside.path());
    folders.temporary = temporary.path();
    return folders;
  }()};
};

TEST_F(TemporaryFilesTest, DeletesOnlyTheUsersOwnFilesUntouchedForADay) {
  write(temporary / "old.tmp");
  write(temporary / "deep/er/old.log");
  write(temporary / "new.tmp");
  write(temporary / "yesterday-read.tmp");
  age(temporary / "old.tmp", 2);
  age(temporary / "deep/er/old.log", 2);
  // Done after its contents are written, since adding an entry renews a folder's modification
  // time. An old folder shows that age alone does not get it removed.
  age(temporary / "deep", 2);
  // The first element is the access time, now, and the second the modification time, two days ago.
  // The file must stay, so a recent read counts as use.
  timespec times[2] = {{::time(nullptr), 0}, {::time(nullptr) - 2 * 24 * 60 * 60, 0}};
  ::utimensat(AT_FDCWD, (temporary / "yesterday-read.tmp").c_str(), times, 0); // read just now

  EXPECT_TRUE(housekeeping.deleteTemporaryFiles());

  EXPECT_FALSE(fs::exists(temporary / "old.tmp"));
  EXPECT_FALSE(fs::exists(temporary / "deep/er/old.log"));
  EXPECT_TRUE(fs::exists(temporary / "deep/er")); // folders stay
  EXPECT_TRUE(fs::exists(temporary / "new.tmp"));
  EXPECT_TRUE(fs::exists(temporary / "yesterday-read.tmp"));
}

TEST_F(TemporaryFilesTest, NeverFollowsLinksOutOfTheFolder) {
  write(outside / "precious.txt", "keep me");
  write(outside / "folder/precious.txt", "keep me too");
  age(outside / "precious.txt", 5);
  age(outside / "folder/precious.txt", 5);
  fs::create_symlink(outside / "precious.txt", temporary / "link-to-file");
  fs::create_directory_symlink(outside / "folder", temporary / "link-to-folder");
  // Ages the links themselves, so that they are not spared merely for being new.
  age(temporary / "link-to-file", 5);
  age(temporary / "link-to-folder", 5);

  EXPECT_TRUE(housekeeping.deleteTemporaryFiles());

  // The links are kept as well as their targets.
  EXPECT_TRUE(fs::is_symlink(temporary / "link-to-file"));
  EXPECT_TRUE(fs::is_symlink(temporary / "link-to-folder"));
  EXPECT_TRUE(fs::exists(outside / "precious.txt"));
  EXPECT_TRUE(fs::exists(outside / "folder/precious.txt"));
}

TEST_F(TemporaryFilesTest, LeavesOtherUsersFilesAlone) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  write(temporary / "someone-elses.tmp");
  ASSERT_EQ(::chown((temporary / "someone-elses.tmp").c_str(), 65534, 65534), 0);
  // Old enough to be deleted by age, so only the owner can be what saves it.
  age(temporary / "someone-elses.tmp", 3);

  EXPECT_TRUE(housekeeping.deleteTemporaryFiles());
  EXPECT_TRUE(fs::exists(temporary / "someone-elses.tmp"));
}

TEST(TemporaryFiles, AMissingFolderIsAFailure) {
  TempFolder home;
  UserFolders folders = UserFolders::inside(home.path());
  folders.temporary = home / "no-such-folder";
  EXPECT_FALSE(LinuxHousekeeping(folders).deleteTemporaryFiles());
}

TEST(RecentDocuments, ClearingLeavesAnEmptyListThatStillReads) {
  TempFolder home;
  UserFolders folders = UserFolders::inside(home.path());
  fs::path list = folders.data / "recently-used.xbel";
  // Starts with one valid bookmark, so a count of zero afterwards comes from the clearing.
  write(list, R"(<?xml version="1.0" encoding="UTF-8"?>
<xbel version="1.0" xmlns:bookmark="http://www.freedesktop.org/standards/desktop-bookmarks"
      xmlns:mime="http://www.freedesktop.org/standards/shared-mime-info">
  <bookmark href="file:///home/user/secret.txt" added="2024-01-01T00:00:00Z"
            modified="2024-01-01T00:00:00Z" visited="2024-01-01T00:00:00Z">
    <info><metadata owner="http://freedesktop.org"><mime:mime-type type="text/plain"/></metadata></info>
  </bookmark>
</xbel>
)");

  EXPECT_TRUE(LinuxHousekeeping(folders).clearRecentDocuments());

  // GLib has to parse the result: a list that was deleted or cut to zero bytes would fail to load,
  // not count as empty.
  GBookmarkFile* bookmarks = g_bookmark_file_new();
  GError* error = nullptr;
  EXPECT_TRUE(g_bookmark_file_load_from_file(bookmarks, list.c_str(), &error));
  if (error) g_error_free(error);
  EXPECT_EQ(g_bookmark_file_get_size(bookmarks), 0);
  g_bookmark_file_free(bookmarks);
}

TEST(RecentDocuments, NoListIsNothingToClear) {
  TempFolder home;
  EXPECT_TRUE(LinuxHousekeeping(UserFolders::inside(home.path())).clearRecentDocuments());
  // Success must not come from creating a new list.
  EXPECT_FALSE(fs::exists(home / ".local/share/recently-used.xbel"));
}

} // namespace
