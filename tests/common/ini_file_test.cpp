/*
 * Tests IniFile against real files in a temporary folder: what it reads, which exact bytes it
 * writes, and what it leaves alone when a write cannot be done. Most tests put bytes on disk, call
 * read or write, and compare the whole file, so a stray change anywhere shows. The file is changed
 * behind the back of the same IniFile object in places, which makes the tests cover stale contents
 * too.
 */
#include "common/ini_file.h"

#include "common/atomic_file.h"
#include "common/gbk.h"
#include "tests/support/temp_folder.h"

#include <fstream>
#include <sys/stat.h>
#include <gtest/gtest.h>

using common::IniFile;

namespace {

// The fallback text equals none of the expected contents, so an unreadable file fails the
// comparison with a clear message.
std::string bytesOf(const std::filesystem::path& path) { return common::readWholeFile(path).value_or("<unreadable>"); }

// The stream is a temporary, closed at the end of the statement, so the bytes are written out
// before the next call. It rewrites the file in place, where writeFileAtomically puts a new file
// there.
void putBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Each test gets a new fixture and so its own folder. The members depend on their order: path is
// built from folder, and ini from path.
class IniFileTest : public ::testing::Test {
protected:
  testing_support::TempFolder folder;
  std::filesystem::path path = folder / "参数.ini";
  IniFile ini{path};
};

} // namespace

TEST_F(IniFileTest, MissingFileSectionOrKeyReadsEmpty) {
  EXPECT_EQ(ini.read("语音朗读", "语速"), "");
  // Checked between the first read and the first write, the only moment when a file created by
  // reading would be noticed.
  EXPECT_FALSE(std::filesystem::exists(path)) << "reading never creates the file";
  ASSERT_TRUE(ini.write("语音朗读", "语速", "-3"));
  EXPECT_EQ(ini.read("语音朗读", "音量"), "");
  EXPECT_EQ(ini.read("设置", "语速"), "");
  EXPECT_EQ(ini.read("语音朗读", "语速"), "-3");
}

TEST_F(IniFileTest, WritesGbkInTheWindowsLayout) {
  ASSERT_TRUE(ini.write("设置", "自动控制", "真"));
  ASSERT_TRUE(ini.write("主窗口", "左边", "120"));
  ASSERT_TRUE(ini.write("设置", "开机启动", "假"));
  // The second key of 设置 is written after 主窗口 exists, yet belongs above it: new keys join their
  // section, and only new sections go to the end.
  EXPECT_EQ(bytesOf(path), common::utf8ToGbk("[设置]\r\n自动控制=真\r\n开机启动=假\r\n[主窗口]\r\n左边=120\r\n"));
}

TEST_F(IniFileTest, ReplacingAValueKeepsEveryOtherByte) {
  const std::string before = common::utf8ToGbk(
      "; written by hand\r\n[1]\r\n菜单=记事本\r\n路径=C:\\a b\\c.exe\r\n\r\n[2]\r\n菜单=旧\r\n") +
      "\xFE\x30=\x81\r\n"; // bytes that are not GBK survive too
  putBytes(path, before);
  ASSERT_TRUE(ini.write("2", "菜单", "新"));
  std::string expected = before;
  // The length 2 is the size of one Chinese character in GBK, so exactly the old value is
  // exchanged in the expected bytes.
  expected.replace(expected.find(common::utf8ToGbk("旧")), 2, common::utf8ToGbk("新"));
  EXPECT_EQ(bytesOf(path), expected);
  EXPECT_EQ(ini.read("1", "路径"), "C:\\a b\\c.exe");
}

TEST_F(IniFileTest, AChangeOnDiskCountsAtTheNextRead) {
  putBytes(path, "[a]\r\nx=1\r\n");
  EXPECT_EQ(ini.read("a", "x"), "1");
  // A check of the size alone would miss this change.
  putBytes(path, "[a]\r\nx=2\r\n"); // the same size, written in place
  EXPECT_EQ(ini.read("a", "x"), "2");
  ASSERT_TRUE(common::writeFileAtomically(path, "[a]\r\nx=3\r\n")); // replaced by another file
  EXPECT_EQ(ini.read("a", "x"), "3");
  ASSERT_TRUE(ini.write("a", "y", "4"));
  // This drops the y just written. The expected bytes below have no y, which proves that the write
  // of z did not bring back remembered contents.
  putBytes(path, "[a]\r\nx=5\r\n");
  ASSERT_TRUE(ini.write("a", "z", "6"));
  EXPECT_EQ(bytesOf(path), "[a]\r\nx=5\r\nz=6\r\n") << "a write starts from the file as it is now";
  std::filesystem::remove(path);
  EXPECT_EQ(ini.read("a", "x"), "");
}

TEST_F(IniFileTest, NewKeyGoesAtTheEndOfItsSection) {
  putBytes(path, "[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n");
  ASSERT_TRUE(ini.write("a", "z", "3"));
  EXPECT_EQ(bytesOf(path), "[a]\r\nx=1\r\nz=3\r\n\r\n[b]\r\ny=2\r\n");
}

TEST_F(IniFileTest, ReadsHandEditedFiles) {
  // Each case spells the same setting differently and must read as 5; the name is printed on
  // failure to tell which one broke.
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"LF", common::utf8ToGbk("[语音朗读]\n语速=5\n")},
      {"CRLF", common::utf8ToGbk("[语音朗读]\r\n语速=5\r\n")},
      {"blanks", common::utf8ToGbk("  [ 语音朗读 ]  \r\n  语速  =  5  \r\n")},
      {"UTF-8 with BOM", "\xEF\xBB\xBF[语音朗读]\n语速=5\n"},
      {"quoted", common::utf8ToGbk("[语音朗读]\n语速=\"5\"\n")},
      {"no final line end", common::utf8ToGbk("[语音朗读]\n语速=5")},
  };
  for (const auto& c : cases) {
    putBytes(path, c.bytes);
    EXPECT_EQ(ini.read("语音朗读", "语速"), "5") << c.name;
  }
}

TEST_F(IniFileTest, KeepsLineEndingsOfAnLfFile) {
  putBytes(path, "[a]\nx=1\n");
  ASSERT_TRUE(ini.write("a", "y", "2"));
  EXPECT_EQ(bytesOf(path), "[a]\nx=1\ny=2\n");
}

TEST_F(IniFileTest, AUtf8FileWithBomStaysUtf8WithItsBom) {
  // Korean and an emoji, which GBK cannot hold, in a section the write does not touch.
  const std::string before = "\xEF\xBB\xBF[备注]\n名字=한국어 😀\n[设置]\n自动控制=假\n";
  putBytes(path, before);
  ASSERT_TRUE(ini.write("设置", "自动控制", "真"));
  // The new value cannot be held in GBK either, so it also shows that new text is written in the
  // file's own encoding.
  ASSERT_TRUE(ini.write("设置", "问候", "안녕"));
  EXPECT_EQ(bytesOf(path), "\xEF\xBB\xBF[备注]\n名字=한국어 😀\n[设置]\n自动控制=真\n问候=안녕\n");
  EXPECT_EQ(ini.read("设置", "问候"), "안녕");
}

TEST_F(IniFileTest, NamesMatchIgnoringAsciiCase) {
  putBytes(path, "[Settings]\r\nKey=1\r\n");
  EXPECT_EQ(ini.read("settings", "KEY"), "1");
  ASSERT_TRUE(ini.write("SETTINGS", "key", "2"));
  // The match ignores case, but the spelling already in the file is kept; only the value changes.
  EXPECT_EQ(bytesOf(path), "[Settings]\r\nKey=2\r\n");
}

TEST_F(IniFileTest, ALineBreakInAValueCannotAddLines) {
  ASSERT_TRUE(ini.write("机答", "1", "第一行\r\n[设置]\r\n自动控制=真"));
  EXPECT_EQ(ini.read("设置", "自动控制"), "");
  // Each of the two characters of a line break becomes one blank, hence two blanks where each
  // "\r\n" stood.
  EXPECT_EQ(ini.read("机答", "1"), "第一行  [设置]  自动控制=真");
}

TEST_F(IniFileTest, AWriteInterruptedBeforeTheRenameLeavesTheOldFile) {
  ASSERT_TRUE(ini.write("主窗口", "左边", "10"));
  const std::string before = bytesOf(path);
  // The process dies after the new copy is complete but before it takes the file's place.
  auto staged = common::stageFile(path, "[主窗口]\r\n左边=99\r\n");
  ASSERT_TRUE(staged);
  EXPECT_EQ(bytesOf(path), before);
  EXPECT_EQ(ini.read("主窗口", "左边"), "10");
  // The staged copy was never moved into place, so the test removes it itself.
  std::filesystem::remove(staged->temporary);
}

TEST_F(IniFileTest, AFailedWriteLeavesTheOldFile) {
  ASSERT_TRUE(ini.write("主窗口", "左边", "10"));
  const std::string before = bytesOf(path);
  EXPECT_FALSE(common::writeFileAtomically(folder / "no-such-folder" / "参数.ini", "x"));
  IniFile elsewhere(folder / "no-such-folder" / "参数.ini");
  EXPECT_FALSE(elsewhere.write("a", "b", "c"));
  EXPECT_EQ(bytesOf(path), before);
  // Counts everything in the folder except the INI file, so a temporary copy left by a failed
  // write, or a folder created for it, would be found.
  int leftovers = 0;
  for (auto& entry : std::filesystem::directory_iterator(folder.path())) leftovers += entry.path() != path;
  EXPECT_EQ(leftovers, 0);
}

TEST_F(IniFileTest, AnUnreadableFileIsReportedAndNeverReplaced) {
  std::filesystem::create_directory(path); // something at the path that is not a readable file
  EXPECT_EQ(ini.read("设置", "自动控制"), "");
  EXPECT_FALSE(ini.write("设置", "自动控制", "真"));
  EXPECT_TRUE(std::filesystem::is_directory(path));
  EXPECT_NE(ini.problem().find("参数.ini"), std::string::npos);
  // A file that does not exist is an ordinary start and not a problem to report.
  EXPECT_EQ(IniFile(folder / "missing.ini").problem(), "");
}

TEST_F(IniFileTest, AWriteGoesThroughALinkToItsFile) {
  std::filesystem::create_directory(folder / "real");
  const auto real = folder / "real" / "参数.ini";
  putBytes(real, "[a]\r\nx=1\r\n");
  // The target is relative and is resolved from the folder that holds the link, not from the
  // working directory.
  std::filesystem::create_symlink("real/参数.ini", path);
  ASSERT_TRUE(ini.write("a", "x", "2"));
  // Replacing the path itself would have turned the link into a plain file and left the real one
  // with the old value.
  EXPECT_TRUE(std::filesystem::is_symlink(path));
  EXPECT_EQ(bytesOf(real), "[a]\r\nx=2\r\n");
}

TEST_F(IniFileTest, AReadOnlyFileIsReportedAndNeverReplaced) {
  putBytes(path, "[a]\r\nx=1\r\n");
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  EXPECT_EQ(ini.read("a", "x"), "1");
  EXPECT_FALSE(ini.write("a", "x", "2")) << "even for a user, such as root, who could override it";
  EXPECT_EQ(bytesOf(path), "[a]\r\nx=1\r\n");
  EXPECT_NE(ini.problem().find("只读"), std::string::npos);
}

TEST_F(IniFileTest, SomethingThatIsNotAFileIsNeverReplaced) {
  // Opening a FIFO can block until another process opens the other end, so this test would hang,
  // not just fail, if the kind of file were not checked first.
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  EXPECT_FALSE(ini.write("a", "x", "2"));
  EXPECT_TRUE(std::filesystem::is_fifo(path));
  EXPECT_FALSE(common::writeFileAtomically(path, "x"));
  EXPECT_TRUE(std::filesystem::is_fifo(path));
}

TEST_F(IniFileTest, ABatchIsOneReplacementOfTheFileInItsOrder) {
  putBytes(path, common::utf8ToGbk("[总计]\r\n数目=1\r\n[我问]\r\n1=旧\r\n"));
  // The entries for 我问 and 机答 alternate, yet each lands in its own section. 机答 is new and goes to
  // the end, and within a section the keys keep the order of the batch.
  ASSERT_TRUE(ini.write({{"总计", "数目", "2"}, {"我问", "1", "你好"}, {"机答", "1", "嗨"}, {"我问", "2", "你是谁"},
                         {"机答", "2", "电脑"}}));
  EXPECT_EQ(bytesOf(path),
            common::utf8ToGbk("[总计]\r\n数目=2\r\n[我问]\r\n1=你好\r\n2=你是谁\r\n[机答]\r\n1=嗨\r\n2=电脑\r\n"));

  // A batch that cannot be written leaves every value as it was.
  const std::string before = bytesOf(path);
  // Only the right to read is left, so the batch is refused as a whole; the comparison would show
  // even its first entry being applied.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  EXPECT_FALSE(ini.write({{"总计", "数目", "0"}, {"我问", "1", "x"}}));
  EXPECT_EQ(bytesOf(path), before);
}

TEST_F(IniFileTest, ASectionReadsAsItsKeysInFileOrderTheFirstOfEqualKeysCounting) {
  putBytes(path, common::utf8ToGbk("[我问]\r\n2=乙\r\n; note\r\n 1 = \"甲\" \r\n2=重复\r\n\r\n[机答]\r\n1=x\r\n"));
  using Entries = std::vector<std::pair<std::string, std::string>>;
  // Key 2 occurs twice and gives 乙, the first value, at its first position. The comment line is
  // skipped, and the blanks and quotes around 甲 are removed.
  EXPECT_EQ(ini.readSection("我问"), (Entries{{"2", "乙"}, {"1", "甲"}}));
  EXPECT_EQ(ini.readSection("没有"), Entries{});
  EXPECT_EQ(IniFile(folder / "missing.ini").readSection("我问"), Entries{});
}
