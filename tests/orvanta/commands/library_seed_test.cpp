/*
 * Checks the seed text that new libraries are made from, the library the build lays out from it,
 * and the parser's error messages. The parser returns records and an error together, and an empty
 * error means the whole text was accepted.
 */
#include "orvanta/commands/library_seed.h"

#include "common/atomic_file.h"
#include "orvanta/commands/command_library.h"
#include "orvanta/commands/phrase_list.h"

#include <gtest/gtest.h>

#include <set>

using namespace orvanta;

namespace {
const std::filesystem::path kSeed = std::filesystem::path(ORVANTA_SOURCE_DIR) / "resources" / kLibrarySeedFileName;
}

TEST(LibrarySeed, ShipsTheBuiltInsAndUsefulCommands) {
  auto text = common::readWholeFile(kSeed);
  ASSERT_TRUE(text);
  ParsedSeed seed = parseLibrarySeed(*text);
  ASSERT_EQ(seed.error, "");
  // With 99 seed records the first command a user adds gets ordinal 100, the lowest one that the
  // deletion rule allows.
  ASSERT_EQ(seed.records.size(), 99u);

  std::set<std::string> phrases;
  for (size_t i = 0; i < seed.records.size(); ++i) {
    const CommandRecord& r = seed.records[i];
    int ordinal = static_cast<int>(i) + 1;
    // Comparing two truth values checks both directions: ordinals 1 to 43 are all type 5, and none
    // after them is.
    EXPECT_EQ(r.命令类型 == 5, ordinal <= 43) << ordinal;
    EXPECT_EQ(stripBlanks(r.语音命令), r.语音命令) << ordinal;
    EXPECT_TRUE(phrases.insert(r.语音命令).second) << "repeated phrase " << r.语音命令;
    EXPECT_GE(r.命令类型, 0);
    EXPECT_LE(r.命令类型, 5);
    // Types 2 and 3 work from coordinates or keys, so their text may be empty.
    if (r.命令类型 != 2 && r.命令类型 != 3) {
      EXPECT_FALSE(r.执行.empty()) << ordinal;
    }
    if (r.命令类型 == 3) {
      EXPECT_NE(r.第一键, kNoKey) << ordinal;
      EXPECT_EQ(r.第三键, kNoKey) << ordinal;
    }
  }
}

TEST(LibrarySeed, TheBuildLaysOutTheLibraryFromTheSeed) {
  CommandLibrary library;
  ASSERT_EQ(library.open(std::filesystem::path(ORVANTA_PROGRAM_DIR) / kLibraryFileName), "");
  // A minimum and not an exact count, since commands may have been added to this library after the
  // build.
  EXPECT_GE(library.recordCount(), 99);
  library.goTo(8);
  EXPECT_EQ(library.readField(CommandField::语音命令), "停止控制");
  EXPECT_EQ(library.readNumber(CommandField::命令类型), 5);
}

TEST(LibrarySeed, ABrokenLineIsNamed) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"1\t4\t你好\t你好！\t0\t0\t0\t0\t0\t0\n", ""},
      {"# comment\n\n1\t4\t你好\t你好！\t0\t0\t0\t0\t0\t0\r\n2\t4\tx\ty\t0\t0\t0\t0\t0\n", "第 4 行"},
      {"2\t4\t你好\t你好！\t0\t0\t0\t0\t0\t0\n", "第 1 行"},        // ordinals count from 1
      {"1\tfour\t你好\t你好！\t0\t0\t0\t0\t0\t0\n", "第 1 行"},      // not a number
      {"1\t4\t\t你好！\t0\t0\t0\t0\t0\t0\n", "第 1 行"},             // no phrase
  };
  for (const auto& c : cases) {
    std::string error = parseLibrarySeed(c.text).error;
    if (*c.error) {
      EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave " << error;
    } else {
      EXPECT_EQ(error, "");
    }
  }
}
