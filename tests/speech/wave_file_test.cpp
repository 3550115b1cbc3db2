/*
 * Checks that a WAV file appears under its name only when commit() succeeds. Samples are appended,
 * committed and read back through readWave(), and the folder's entries are counted to show that no
 * temporary file stays behind. Abandoned and failed writes must leave the folder as it was.
 */
#include "speech/synthesis/wave_file.h"

#include "tests/speech/wave_check.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using speech::WaveFileWriter;
using testing_support::readWave;
using testing_support::TempFolder;

namespace {

// Counts direct entries of the folder, whatever their names, so a leftover temporary file shows up
// without the test knowing what it is called.
std::size_t entries(const std::filesystem::path& folder) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

} // namespace

TEST(WaveFileWriter, WritesTheSamplesWithACompleteHeader) {
  TempFolder folder;
  // Includes both ends of the 16-bit range, and two appends to show that their order is kept.
  std::vector<int16_t> first = {0, 1000, -1000, 32767}, second = {-32768, 5};
  WaveFileWriter writer(folder / "out.wav", 22050);
  ASSERT_TRUE(writer.isOpen());
  ASSERT_TRUE(writer.append(first));
  ASSERT_TRUE(writer.append(second));
  EXPECT_FALSE(std::filesystem::exists(folder / "out.wav")) << "the name appears only when complete";
  ASSERT_TRUE(writer.commit());

  auto wave = readWave(folder / "out.wav");
  ASSERT_EQ(wave.error, "");
  EXPECT_EQ(wave.rate, 22050);
  EXPECT_EQ(wave.samples, (std::vector<int16_t>{0, 1000, -1000, 32767, -32768, 5}));
  EXPECT_EQ(entries(folder.path()), 1u) << "no temporary file is left";
}

// Committing without any append has to give a bare header with a data size of 0.
TEST(WaveFileWriter, EmptyAudioIsAValidFile) {
  TempFolder folder;
  WaveFileWriter writer(folder / "empty.wav", 22050);
  ASSERT_TRUE(writer.commit());
  auto wave = readWave(folder / "empty.wav");
  EXPECT_EQ(wave.error, "");
  EXPECT_TRUE(wave.samples.empty());
}

TEST(WaveFileWriter, ReplacesAnOldFileOnlyWhenComplete) {
  TempFolder folder;
  auto file = folder / "old.wav";
  std::ofstream(file) << "old contents";
  {
    // Goes out of scope without commit(), so its destructor has to discard the 100 samples.
    WaveFileWriter abandoned(file, 22050);
    ASSERT_TRUE(abandoned.append(std::vector<int16_t>(100, 7)));
  }
  EXPECT_EQ(std::filesystem::file_size(file), 12u) << "an abandoned write leaves the old file";
  EXPECT_EQ(entries(folder.path()), 1u);

  WaveFileWriter writer(file, 22050);
  ASSERT_TRUE(writer.append(std::vector<int16_t>(100, 7)));
  ASSERT_TRUE(writer.commit());
  EXPECT_EQ(readWave(file).samples.size(), 100u);
}

TEST(WaveFileWriter, FailsWithoutLeavingAnything) {
  TempFolder folder;
  // A writer that could not open must refuse each later call too, not just report isOpen() as
  // false.
  WaveFileWriter missingFolder(folder / "no such folder" / "out.wav", 22050);
  EXPECT_FALSE(missingFolder.isOpen());
  EXPECT_FALSE(missingFolder.append(std::vector<int16_t>(10)));
  EXPECT_FALSE(missingFolder.commit());

  std::filesystem::create_directory(folder / "taken.wav");
  WaveFileWriter ontoFolder(folder / "taken.wav", 22050);
  EXPECT_FALSE(ontoFolder.isOpen()) << "a folder of that name is never replaced";
  EXPECT_FALSE(ontoFolder.commit());
  // The one entry is the folder taken.wav itself.
  EXPECT_EQ(entries(folder.path()), 1u);
}
