/*
 * Builds command libraries on disk in a temporary folder for tests to open: numbered records, or
 * records a test supplies, are written to a file that the fixture's library then opens.
 */
#pragma once
// Libraries made for a test: n plain records whose phrases are "命令1", "命令2", ...

#include "orvanta/commands/command_library.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace testing_support {

inline std::vector<orvanta::CommandRecord> numberedRecords(int count) {
  std::vector<orvanta::CommandRecord> records;
  for (int k = 1; k <= count; ++k)
    records.push_back({4, "命令" + std::to_string(k), "文字" + std::to_string(k), 0, 0, 0, -1, -1, -1});
  return records;
}

class LibraryTest : public ::testing::Test {
protected:
  void makeLibrary(int count) { makeLibrary(numberedRecords(count)); }
  // A failed ASSERT leaves only this helper, so the calling test runs on.
  void makeLibrary(const std::vector<orvanta::CommandRecord>& records) {
    ASSERT_TRUE(orvanta::createLibrary(file, records));
    ASSERT_EQ(library.open(file), "");
  }

  TempFolder folder;
  // Initialised from folder, which therefore has to be declared above it.
  std::filesystem::path file = folder / "命令库.vdb";
  orvanta::CommandLibrary library;
};

} // namespace testing_support
