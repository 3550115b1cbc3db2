/*
 * Checks which commands may be added and which deleted. addCommand tests for an empty phrase
 * first, then for a repeated one, then for the field the type needs; a refusal comes back as a
 * notice and adds no record, while success appends one and makes it current. checkDeletable judges
 * the current record by its ordinal.
 */
#include "orvanta/commands/command_rules.h"

#include "tests/orvanta/library_fixture.h"

using namespace orvanta;
using ui::Notice;
using testing_support::LibraryTest;

namespace {
// Builds the full notice for a repeated phrase, so the tests compare its icon and title as well as
// its text.
Notice duplicateOf(const std::string& phrase) {
  return {"“" + phrase + "”已经被使用,请换成其他文字!", ui::kIconStop, "命令重复:"};
}
} // namespace

TEST_F(LibraryTest, AnEmptyPhraseIsRefusedBeforeAnyOtherRule) {
  makeLibrary(3);
  // Type 5 would be refused for its own reason too, so this notice proves the order of the rules.
  EXPECT_EQ(addCommand(library, {5, ""}).notice, Notice{"请输入语音命令！"});
  EXPECT_EQ(addCommand(library, {0, "", ""}).notice, Notice{"请输入语音命令！"});
  EXPECT_EQ(library.recordCount(), 3);
}

TEST_F(LibraryTest, ADuplicatePhraseIsRefusedAndTheCursorStaysOnIt) {
  makeLibrary(120);
  // Ordinal 121 is past the last of 120 records. The search has to cover the whole library from
  // any starting place, and it leaves the cursor on the record that already has the phrase.
  for (int from : {1, 60, 120, 121}) {
    library.goTo(from);
    EXPECT_EQ(addCommand(library, {4, "命令1", "x"}).notice, duplicateOf("命令1"));
    EXPECT_EQ(library.currentOrdinal(), 1) << "from " << from;
  }
  library.goTo(5);
  EXPECT_EQ(addCommand(library, {5, "命令77"}).notice, duplicateOf("命令77")) << "uniqueness comes before the type";
  EXPECT_EQ(library.currentOrdinal(), 77);
  EXPECT_EQ(library.recordCount(), 120);
}

TEST_F(LibraryTest, PhrasesCompareExactly) {
  makeLibrary({{4, "Open", "x"}});
  EXPECT_EQ(addCommand(library, {4, "open", "y"}).notice, Notice{"添加成功！"}) << "case matters";
  EXPECT_EQ(addCommand(library, {4, " Open ", "z"}).notice, Notice{"添加成功！"}) << "blanks matter";
  EXPECT_EQ(library.recordCount(), 3);
  EXPECT_EQ(library.currentOrdinal(), 3);
  EXPECT_EQ(library.readField(CommandField::语音命令), " Open ");
}

TEST_F(LibraryTest, EachTypeNeedsItsOwnField) {
  makeLibrary(1);
  struct Case {
    CommandRecord record;
    Notice expected;
  } cases[] = {
      {{0, "打开", ""}, {"无文件路径！"}},
      {{1, "网址", ""}, {"无网址！"}},
      {{4, "文字", ""}, {"无代称文字！"}},
      {{5, "内置", "说明"}, {"未经软件作者允许，内置命令不能添加！"}},
      {{1, "网址", "http://"}, {"添加成功！"}},
      {{2, "点击", "", 10, 20, 3}, {"添加成功！"}},
      {{3, "按键", "", 0, 0, 0, 17, -1, -1}, {"添加成功！"}},
  };
  // Three of the seven cases are accepted, so one record grows to 4. Types 2 and 3 pass with no
  // text.
  for (const auto& c : cases) EXPECT_EQ(addCommand(library, c.record).notice, c.expected) << c.record.语音命令;
  EXPECT_EQ(library.recordCount(), 4);
}

TEST_F(LibraryTest, OnlyOrdinalsFromOneHundredCanBeDeleted) {
  makeLibrary(101);
  library.goTo(99);
  EXPECT_EQ(checkDeletable(library), Notice{"100号以前的命令不能删除！"});
  library.goTo(1);
  EXPECT_EQ(checkDeletable(library), Notice{"100号以前的命令不能删除！"});
  library.goTo(100);
  // No notice means the record may be deleted; 100 is the lowest such ordinal.
  EXPECT_EQ(checkDeletable(library), std::nullopt);
}
