/*
 * Checks how the phrases of a library reach the phrase list and the list box, and what happens
 * when the library is missing, empty or damaged. Loading opens the library in the given folder,
 * creates it from the seed if there is none, and fills both lists in ordinal order. The lists are
 * copies, so later edits show up only after another load.
 */
#include "orvanta/commands/phrase_list.h"

#include "common/atomic_file.h"
#include "orvanta/commands/command_rules.h"
#include "tests/orvanta/library_fixture.h"

#include <fstream>

using namespace orvanta;

namespace {

// Keeps the lines in memory so that the tests can compare what a user would see.
struct ListBoxLines : CommandListBox {
  std::vector<std::string> lines;
  void addLine(const std::string& line) override { lines.push_back(line); }
  void clearLines() override { lines.clear(); }
};

class PhraseListTest : public testing_support::LibraryTest {
protected:
  // Opens the library by itself, which is why tests that call makeLibrary close it first.
  std::string load() { return loadPhraseList(library, folder.path(), phrases, listBox); }
  // Puts the seed in the folder that load is given; without it a missing library cannot be
  // created.
  void copySeed() {
    std::filesystem::copy_file(std::filesystem::path(ORVANTA_SOURCE_DIR) / "resources" / kLibrarySeedFileName,
                               folder / std::string(kLibrarySeedFileName));
  }

  PhraseList phrases;
  ListBoxLines listBox;
};

} // namespace

TEST_F(PhraseListTest, LoadsStrippedPhrasesInOrdinalOrder) {
  // Blanks at both ends are dropped, the full-width U+3000 included, while those inside a phrase
  // stay.
  makeLibrary({{4, "  你好 ", "a"}, {4, "\u3000全角空格\u3000", "b"}, {4, "中 间", "c"}});
  library.close();
  EXPECT_EQ(load(), "");
  EXPECT_EQ(phrases.phrases(), (std::vector<std::string>{"你好", "全角空格", "中 间"}));
  EXPECT_EQ(listBox.lines, (std::vector<std::string>{"[你好]", "[全角空格]", "[中 间]"}));
  // Loading walks the cursor through the records and leaves it past the last one.
  EXPECT_TRUE(library.isPastLast());
  EXPECT_TRUE(phrases.matches(1, "你好"));
  EXPECT_FALSE(phrases.matches(4, "")) << "elements past the end match nothing";
  EXPECT_FALSE(phrases.matches(0, ""));
}

TEST_F(PhraseListTest, AMissingLibraryIsCreatedFromTheSeed) {
  copySeed();
  EXPECT_EQ(load(), "");
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(phrases.size(), 99);
  // Elements count from 1 but the lines of the vector from 0, so these are the sixth and the
  // seventh phrase.
  EXPECT_EQ(phrases.element(6), "暂停控制");
  EXPECT_EQ(listBox.lines[6], "[继续控制]");
}

TEST_F(PhraseListTest, ALibraryOfNoBytesIsCreatedFromTheSeed) {
  copySeed();
  // A file without any bytes holds nothing to lose, so it is treated like a missing one.
  std::ofstream{file};
  EXPECT_EQ(load(), "");
  EXPECT_EQ(phrases.size(), 99);
}

TEST_F(PhraseListTest, NoSeedAndNoLibraryLeavesAnEmptyListAndSaysWhy) {
  std::string message = load();
  EXPECT_NE(message.find("种子"), std::string::npos) << message;
  EXPECT_TRUE(phrases.empty());
  EXPECT_TRUE(listBox.lines.empty());
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(PhraseListTest, ABadLibraryIsKeptAndNotReplacedByTheSeed) {
  copySeed();
  // Any content at all might matter to the user, so the seed must not overwrite it even though it
  // is ready to use.
  std::ofstream(file, std::ios::binary) << "not a database at all, just some text the user saved";
  auto before = common::readWholeFile(file);
  EXPECT_NE(load().find("不是有效的命令库"), std::string::npos);
  EXPECT_TRUE(phrases.empty());
  EXPECT_EQ(common::readWholeFile(file), before);
}

TEST_F(PhraseListTest, AnEmptyLibraryLoadsNothing) {
  makeLibrary(0);
  library.close();
  EXPECT_EQ(load(), "");
  EXPECT_TRUE(phrases.empty());
  EXPECT_TRUE(listBox.lines.empty());
}

TEST_F(PhraseListTest, AFewRecordsAreEnough) {
  makeLibrary(7);
  library.close();
  EXPECT_EQ(load(), "");
  EXPECT_TRUE(phrases.matches(6, "命令6"));
  // Asking for an ordinal beyond a short library gives false, so callers need not compare with the
  // size first.
  EXPECT_FALSE(phrases.matches(43, "命令43"));
}

TEST_F(PhraseListTest, ChangesReachTheListOnlyAtTheNextLoad) {
  makeLibrary(3);
  library.close();
  load();
  // Adding works here because load leaves the library open; unloading closes it again.
  ASSERT_EQ(addCommand(library, {4, "新命令", "x"}).notice, ui::Notice{"添加成功！"});
  EXPECT_EQ(phrases.size(), 3);
  EXPECT_EQ(listBox.lines.size(), 3u);

  unloadPhraseList(library, phrases, listBox);
  EXPECT_TRUE(phrases.empty());
  EXPECT_TRUE(listBox.lines.empty());
  EXPECT_FALSE(library.isOpen());

  load();
  EXPECT_EQ(phrases.size(), 4);
  EXPECT_EQ(listBox.lines.back(), "[新命令]");
}
