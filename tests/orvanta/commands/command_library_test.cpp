/*
 * Runs the command library against real SQLite files: cursor moves, typed field access, appends,
 * deletes, and opening files that are damaged, locked or read-only. makeLibrary fills `file` and
 * leaves `library` open on record 1; given a count n, it numbers the phrases 命令1 to 命令n, and later
 * checks tell records apart by those numbers. To see what reached the disk, tests open a second
 * CommandLibrary on the same file. To get in the library's way, they use a raw sqlite3 handle,
 * file attributes or a process limit.
 */
#include "orvanta/commands/command_library.h"

#include "common/atomic_file.h"
#include "tests/orvanta/library_fixture.h"

#include <fstream>
#include <sqlite3.h>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace orvanta;
using testing_support::LibraryTest;

// The cursor can rest on a record, one place before the first, or one place past the last. Moves
// that overshoot stop at those two places: with 3 records, goTo(7) ends past the last and goTo(-5)
// before the first.
TEST_F(LibraryTest, CursorWalksTheRecords) {
  makeLibrary(3);
  EXPECT_EQ(library.recordCount(), 3);
  EXPECT_EQ(library.currentOrdinal(), 1);
  EXPECT_EQ(library.readField(CommandField::语音命令), "命令1");

  library.goLast();
  EXPECT_EQ(library.readField(CommandField::语音命令), "命令3");
  library.skip(1);
  EXPECT_TRUE(library.isPastLast());
  EXPECT_EQ(library.currentOrdinal(), 4);
  // Off the records a text field reads as empty and a number as 0, so a caller may read without
  // checking the position first.
  EXPECT_EQ(library.readField(CommandField::语音命令), "");
  library.skip(1);
  EXPECT_EQ(library.currentOrdinal(), 4) << "the cursor goes no further than one past the last";

  library.goFirst();
  library.skip(-1);
  EXPECT_TRUE(library.isBeforeFirst());
  EXPECT_FALSE(library.isPastLast());
  EXPECT_EQ(library.readNumber(CommandField::命令类型), 0);

  library.goTo(2);
  EXPECT_EQ(library.readField(CommandField::执行), "文字2");
  library.goTo(7);
  EXPECT_TRUE(library.isPastLast());
  library.goTo(-5);
  EXPECT_TRUE(library.isBeforeFirst());
}

// With no records there is no current one, so writing and deleting have nothing to act on and
// return false.
TEST_F(LibraryTest, AnEmptyLibraryHasTheCursorPastTheEnd) {
  makeLibrary(0);
  EXPECT_EQ(library.recordCount(), 0);
  EXPECT_TRUE(library.isPastLast());
  EXPECT_FALSE(library.writeField(CommandField::语音命令, "x"));
  EXPECT_FALSE(library.deleteCurrent());
}

TEST_F(LibraryTest, FieldsReadAndWrite) {
  // The braces fill type, phrase, text, two coordinates, click type and three keys in that order,
  // so 17 is 第一键 and -1 is 第三键.
  makeLibrary({{3, "复制", "", 0, 0, 0, 17, 67, -1}});
  EXPECT_EQ(library.readField(CommandField::第一键), "17");
  EXPECT_EQ(library.readNumber(CommandField::第三键), -1);
  EXPECT_EQ(library.readRecord(), (CommandRecord{3, "复制", "", 0, 0, 0, 17, 67, -1}));

  // Number fields take text that is trimmed and cut towards zero, so " 7.9 " is stored as 7, and
  // empty text as 0. The range is judged after the cut: "-2147483648.9" becomes the lowest 32-bit
  // value and passes, while "2147483648" is one above the highest and fails. Text fields keep
  // blanks, quotes and semicolons exactly as given.
  struct Case {
    CommandField field;
    std::string value;
    bool accepted;
    // What the field reads as after the write. For a refused value that is the earlier content,
    // hence the -1 that 第三键 had from the start.
    const char* stored;
  } cases[] = {
      {CommandField::第二键, "86", true, "86"},     {CommandField::横坐标, "-12", true, "-12"},
      {CommandField::纵坐标, " 7.9 ", true, "7"},   {CommandField::点击类型, "", true, "0"},
      {CommandField::第三键, "abc", false, "-1"},   {CommandField::第三键, "1x", false, "-1"},
      {CommandField::第三键, ".", false, "-1"},     {CommandField::语音命令, " 带空格 ", true, " 带空格 "},
      {CommandField::第三键, "2147483648", false, "-1"},           {CommandField::第三键, "-99999999999.5", false, "-1"},
      {CommandField::第三键, "1" + std::string(400, '0'), false, "-1"}, {CommandField::横坐标, "-2147483648.9", true, "-2147483648"},
      {CommandField::执行, "C:\\路径 'with' \"quotes\"; drop", true, "C:\\路径 'with' \"quotes\"; drop"},
  };
  // The cases share one record and run in order, so a refused write that still changed 第三键 would
  // also upset the cases after it.
  for (const auto& c : cases) {
    EXPECT_EQ(library.writeField(c.field, c.value), c.accepted) << c.value;
    EXPECT_EQ(library.readField(c.field), c.stored) << c.value;
  }
  EXPECT_TRUE(library.writeField(CommandField::命令类型, 4LL));
  EXPECT_EQ(library.readNumber(CommandField::命令类型), 4);
}

// `library` stays open and nothing asks it to save, so a write has to be committed by the time it
// returns true.
TEST_F(LibraryTest, WritesAreInTheFileAtOnce) {
  makeLibrary(2);
  library.goTo(2);
  ASSERT_TRUE(library.writeField(CommandField::语音命令, "改过的"));
  ASSERT_TRUE(library.append({1, "新网址", "http://example.org"}));

  CommandLibrary other; // a second reader of the same file sees every change already
  ASSERT_EQ(other.open(file), "");
  EXPECT_EQ(other.recordCount(), 3);
  other.goTo(2);
  EXPECT_EQ(other.readField(CommandField::语音命令), "改过的");
  other.goTo(3);
  EXPECT_EQ(other.readRecord(), (CommandRecord{1, "新网址", "http://example.org"}));
}

// The cursor stands on record 2 of 5, yet the new record gets ordinal 6: the cursor has no say in
// where a record is added.
TEST_F(LibraryTest, AppendAddsAtTheEndAndBecomesCurrent) {
  makeLibrary(5);
  library.goTo(2);
  ASSERT_TRUE(library.append({2, "点这里", "", 300, 200, 1}));
  EXPECT_EQ(library.recordCount(), 6);
  EXPECT_EQ(library.currentOrdinal(), 6);
  EXPECT_EQ(library.readField(CommandField::执行), "") << "a field left out is empty";
  EXPECT_EQ(library.readField(CommandField::第一键), "0") << "a number left out is 0";
  EXPECT_EQ(library.readField(CommandField::横坐标), "300");
}

// Ordinals stay without gaps and the cursor keeps its number. Deleting 100 of 101 brings 命令101
// under the cursor; deleting again leaves 99 records and the cursor at 100, past the last. The
// append then takes ordinal 100 once more.
TEST_F(LibraryTest, DeleteMovesLaterRecordsDown) {
  makeLibrary(101);
  library.goTo(100);
  ASSERT_TRUE(library.deleteCurrent());
  EXPECT_EQ(library.recordCount(), 100);
  EXPECT_EQ(library.readField(CommandField::语音命令), "命令101") << "the record that was 101 is now 100";
  ASSERT_TRUE(library.deleteCurrent());
  EXPECT_TRUE(library.isPastLast());

  ASSERT_TRUE(library.append({4, "再加一条", "x"}));
  CommandLibrary other;
  ASSERT_EQ(other.open(file), "");
  other.goLast();
  EXPECT_EQ(other.currentOrdinal(), 100);
  EXPECT_EQ(other.readField(CommandField::语音命令), "再加一条");
  other.skip(-1);
  EXPECT_EQ(other.readField(CommandField::语音命令), "命令99");
}

// An empty record list is passed on purpose: if the file were replaced, the count would drop from
// 3 to 0.
TEST_F(LibraryTest, CreatingNeverReplacesAnExistingFile) {
  makeLibrary(3);
  EXPECT_FALSE(createLibrary(file, {}));
  CommandLibrary other;
  ASSERT_EQ(other.open(file), "");
  EXPECT_EQ(other.recordCount(), 3);
}

namespace {

// One way for a library path to be unusable: `make` sets it up at the given path, and `says` is a
// part of the message that open must give.
struct BadLibrary {
  const char* name;
  std::function<void(const std::filesystem::path&)> make;
  const char* says;
};

// sqlite3_open creates a missing file, which the cases need because the path is cleared before
// each of them.
void runSql(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

} // namespace

TEST_F(LibraryTest, BadFilesAreReportedAndLeftAlone) {
  // SQLite takes a file of no bytes for a valid database without tables, so the empty file is
  // reported for its table layout and not as an invalid library.
  BadLibrary cases[] = {
      {"random bytes", [](auto& f) { std::ofstream(f, std::ios::binary) << std::string(5000, '\x5A') << "\x01\x02"; },
       "不是有效的命令库"},
      {"another table", [](auto& f) { runSql(f, "CREATE TABLE t (a, b); INSERT INTO t VALUES (1, 2);"); },
       "表结构不对"},
      {"fields in another order",
       [](auto& f) {
         runSql(f, "CREATE TABLE 命令 (语音命令, 命令类型, 执行, 横坐标, 纵坐标, 点击类型, 第一键, 第二键, 第三键)");
       },
       "表结构不对"},
      {"empty file", [](auto& f) { std::ofstream{f}; }, "表结构不对"},
      {"a folder", [](auto& f) { std::filesystem::create_directory(f); }, "不是一个文件"},
      {"missing", [](auto&) {}, "不存在"},
  };
  for (const auto& c : cases) {
    // The case before may have left a file or a folder here, and remove_all clears either one and
    // accepts a missing path.
    std::filesystem::remove_all(file);
    c.make(file);
    // Read before open, so that the last check catches an open that alters a file it refuses.
    auto before = common::readWholeFile(file);
    std::string message = library.open(file);
    EXPECT_NE(message.find(c.says), std::string::npos) << c.name << ": " << message;
    // After a refused open the object behaves like an empty, closed library: the count is 0 and an
    // append returns false.
    EXPECT_FALSE(library.isOpen()) << c.name;
    EXPECT_EQ(library.recordCount(), 0) << c.name;
    EXPECT_FALSE(library.append({4, "x", "y"})) << c.name;
    EXPECT_EQ(common::readWholeFile(file), before) << c.name;
  }
}

TEST_F(LibraryTest, ALibraryLockedByAnotherProgramIsReported) {
  makeLibrary(3);
  // Closed first so that the open below has to get at the file while the other handle holds the
  // lock.
  library.close();
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
  // BEGIN EXCLUSIVE takes the lock at once, without waiting for a first write.
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

  std::string message = library.open(file);
  EXPECT_NE(message.find("正被其他程序使用"), std::string::npos) << message;
  EXPECT_FALSE(library.isOpen());

  // Nothing was changed, so the commit just releases the lock. The same object must then open
  // normally, with nothing left over from the failed try.
  sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  EXPECT_EQ(library.open(file), "");
  EXPECT_EQ(library.recordCount(), 3);
}

TEST_F(LibraryTest, AReadOnlyLibraryOpensForReadingWithAWarning) {
  makeLibrary(3);
  // Permissions are checked when a file is opened, so a handle that was already open would keep
  // its right to write.
  library.close();
  // Root ignores permission bits; the immutable attribute holds even for root where the file
  // system offers it.
  if (std::system(("chattr +i '" + file.string() + "' 2>/dev/null").c_str()) != 0)
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  if (::access(file.c_str(), W_OK) == 0) GTEST_SKIP() << "cannot make a read-only file here";

  // A message does not always mean failure: here open returns a warning and the library is open
  // all the same. Callers have to ask isOpen.
  std::string message = library.open(file);
  // Taken off before the checks, because an immutable file could not be removed afterwards. The
  // writes below are refused even so, since the library was opened while the file was read-only.
  std::system(("chattr -i '" + file.string() + "' 2>/dev/null").c_str());
  EXPECT_NE(message.find("只读"), std::string::npos) << message;
  EXPECT_TRUE(library.isOpen());
  EXPECT_EQ(library.readField(CommandField::语音命令), "命令1");
  EXPECT_FALSE(library.writeField(CommandField::语音命令, "改"));
  EXPECT_FALSE(library.append({4, "x", "y"}));
  EXPECT_EQ(library.recordCount(), 3);
}

// To change a database SQLite normally creates a journal file next to it. In a folder that takes
// no new files the library can therefore be read but not edited, even though its own file is
// writable.
TEST_F(LibraryTest, AFolderThatTakesNoNewFilesIsReportedAndEditsSayWhy) {
  makeLibrary(3);
  library.close();
  // The library itself stays writable; its folder does not (immutable even for root).
  const std::string folderName = folder.path().string();
  // Without the attribute the folder keeps its read and execute bits; execute is needed to reach
  // the library inside it.
  if (std::system(("chattr +i '" + folderName + "' 2>/dev/null").c_str()) != 0)
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  if (::access(folder.path().c_str(), W_OK) == 0) GTEST_SKIP() << "cannot make a read-only folder here";

  std::string message = library.open(file);
  // Results are held in variables until the folder is writable again, so that no check runs while
  // it is still locked.
  bool opened = library.isOpen();
  bool appended = library.append({4, "x", "y"});
  std::string why = library.writeFailure();
  library.close();
  std::system(("chattr -i '" + folderName + "' 2>/dev/null").c_str());
  std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);

  EXPECT_NE(message.find("文件夹"), std::string::npos) << message;
  EXPECT_TRUE(opened);
  EXPECT_FALSE(appended);
  EXPECT_NE(why.find("文件夹"), std::string::npos) << why;
}

// RAISE(ABORT) undoes just the statement that hit it. If the fields are updated one by one, the
// phrase and 第一键 would keep their new values unless the whole write is rolled back.
TEST_F(LibraryTest, WritingSeveralFieldsIsAllOrNothing) {
  makeLibrary({{3, "复制", "", 0, 0, 0, 17, 67, -1}});
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // The third field refuses to change, after two have been written.
  ASSERT_EQ(sqlite3_exec(other, "CREATE TRIGGER refuse BEFORE UPDATE OF \"第二键\" ON \"命令\" BEGIN SELECT RAISE(ABORT, 'no'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(other);

  CommandRecord wanted{3, "全部复制", "", 0, 0, 0, 18, 68, 69};
  EXPECT_FALSE(library.writeFields(wanted, {CommandField::语音命令, CommandField::第一键, CommandField::第二键}));
  EXPECT_FALSE(library.writeFailure().empty());
  EXPECT_EQ(library.readRecord(), (CommandRecord{3, "复制", "", 0, 0, 0, 17, 67, -1}));

  // Leaving out 第二键 avoids the trigger. Fields that are not listed keep their stored values, so
  // 第一键 stays 17 although `wanted` holds 18, and the success clears the earlier failure text.
  EXPECT_TRUE(library.writeFields(wanted, {CommandField::语音命令, CommandField::第三键}));
  EXPECT_EQ(library.writeFailure(), "");
  EXPECT_EQ(library.readRecord(), (CommandRecord{3, "全部复制", "", 0, 0, 0, 17, 67, 69}));
}

// Here the library is already open when the lock appears, so the refusal comes from the write and
// its reason is found in writeFailure.
TEST_F(LibraryTest, AWriteRefusedByALockSaysWhy) {
  makeLibrary(3);
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_FALSE(library.append({4, "新", "x"}));
  EXPECT_NE(library.writeFailure().find("正被其他程序使用"), std::string::npos) << library.writeFailure();
  EXPECT_EQ(library.recordCount(), 3);
  sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
}

TEST_F(LibraryTest, ADiskThatFillsDuringAnAppendLeavesTheLibraryWhole) {
  makeLibrary(3);
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  // By default SIGXFSZ ends the process. Once it is ignored, a write past the limit fails with an
  // error that SQLite can report.
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  // No file may grow past the library's size now: the append needs more room.
  rlimit full = before;
  // Lowering just the soft limit lets the process raise it again without special rights.
  full.rlim_cur = std::filesystem::file_size(file);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
  bool appended = library.append({4, "很长的命令", std::string(20000, 'x')});
  // The limit covers every file the process writes, so it is lifted before the checks, the
  // reopening and the second append.
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(appended);
  EXPECT_FALSE(library.writeFailure().empty());
  EXPECT_EQ(library.recordCount(), 3);
  CommandLibrary reopened;
  ASSERT_EQ(reopened.open(file), "");
  // A fresh reader finds the three old phrases, which shows that the broken append left nothing
  // half written in the file.
  EXPECT_EQ(reopened.phrases(), (std::vector<std::string>{"命令1", "命令2", "命令3"}));
  EXPECT_TRUE(library.append({4, "再试一次", "x"})) << "room again: the library works on";
}

TEST_F(LibraryTest, PhrasesComeInOrdinalOrderWithoutMovingTheCursor) {
  makeLibrary(101);
  library.goTo(50);
  ASSERT_TRUE(library.deleteCurrent());
  std::vector<std::string> all = library.phrases();
  ASSERT_EQ(all.size(), 100u);
  // Index i holds ordinal i + 1. With record 50 of 101 deleted, index 48 is still 命令49, while
  // index 49 is 命令51, moved down to ordinal 50.
  EXPECT_EQ(all[48], "命令49");
  EXPECT_EQ(all[49], "命令51");
  EXPECT_EQ(library.currentOrdinal(), 50);
}
