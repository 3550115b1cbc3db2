/*
 * Works on real files in temporary folders: it makes gaps in a numbered series, asks for the next
 * path or moves a file there, then reads the folder back. Contents are compared as well as names,
 * so a move that overwrote a neighbour or lost data would show.
 */
#include "common/numbered_file.h"

#include "tests/support/temp_folder.h"

#include <fstream>
#include <sys/stat.h>
#include <gtest/gtest.h>

TEST(NumberedFile, TakesTheFirstFreeNumber) {
  testing_support::TempFolder folder;
  // Asks afresh on each call, so the answer follows the files present at that moment.
  auto next = [&] { return common::firstFreeNumberedPath(folder.path(), "屏幕快照", ".jpg"); };
  EXPECT_EQ(next(), folder / "屏幕快照1.jpg");
  // Each unnamed stream creates an empty file and closes it at the end of the statement.
  for (int n : {1, 2, 3}) std::ofstream(folder / ("屏幕快照" + std::to_string(n) + ".jpg"));
  EXPECT_EQ(next(), folder / "屏幕快照4.jpg");
  std::filesystem::remove(folder / "屏幕快照2.jpg");
  EXPECT_EQ(next(), folder / "屏幕快照2.jpg");
  // The target does not exist, so a check that follows links would call this name free. It counts
  // as taken, and the answer goes from 2 back to 4.
  std::filesystem::create_symlink(folder / "nowhere", folder / "屏幕快照2.jpg");
  EXPECT_EQ(next(), folder / "屏幕快照4.jpg") << "a dangling link is not free";
}

namespace {

// A file that cannot be opened reads as an empty string, which then fails the comparison.
std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

TEST(NumberedFile, MovesIntoTheFirstGapOrLeavesTheFileWhereItWas) {
  testing_support::TempFolder work, desktop;
  const auto recording = work / "take.wav";
  std::ofstream(recording) << "sound";
  for (int n : {1, 3}) std::ofstream(desktop / ("录音" + std::to_string(n) + ".wav")) << "old";

  // The target folder does not exist, so no number can be taken there.
  EXPECT_EQ(common::moveToNewNumberedFile(recording, desktop / "missing", "录音", ".wav"), std::nullopt);
  EXPECT_EQ(contents(recording), "sound") << "a failed move keeps the recording";

  // Numbers 1 and 3 are taken, so the file lands in the gap at 2.
  EXPECT_EQ(common::moveToNewNumberedFile(recording, desktop.path(), "录音", ".wav"), desktop / "录音2.wav");
  EXPECT_EQ(contents(desktop / "录音2.wav"), "sound");
  EXPECT_EQ(contents(desktop / "录音3.wav"), "old");
  EXPECT_FALSE(std::filesystem::exists(recording));
}

TEST(NumberedFile, MovesAcrossFileSystemsByCopying) {
  testing_support::TempFolder work;
  const std::filesystem::path other = "/dev/shm";
  // A rename cannot cross file systems, so the test needs two folders with different device
  // numbers and skips when it has none.
  struct stat a{}, b{};
  if (::stat(work.path().c_str(), &a) != 0 || ::stat(other.c_str(), &b) != 0 || a.st_dev == b.st_dev)
    GTEST_SKIP() << "no second file system here";
  testing_support::TempFolder desktop(other);
  const auto recording = work / "take.wav";
  std::ofstream(recording) << "sound";
  EXPECT_EQ(common::moveToNewNumberedFile(recording, desktop.path(), "录音", ".wav"), desktop / "录音1.wav");
  EXPECT_EQ(contents(desktop / "录音1.wav"), "sound");
  EXPECT_FALSE(std::filesystem::exists(recording));
  // Counting the entries also catches a partial or temporary file left under another name.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(desktop.path()), {}), 1) << "no copy left behind";
}
