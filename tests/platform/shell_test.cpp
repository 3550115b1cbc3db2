/*
 * Launches real processes through LinuxShell and judges them by the files they leave. The recorder
 * helper writes down the arguments and open descriptors it was given, while planted scripts touch
 * a marker file beside themselves. The fixture puts the recorder in the opener's place, so a
 * record after open() means the target was handed over, and no record means it was refused or
 * started directly. Launched programs run on their own, so expected files are waited for. A test
 * that waits for a second record or marker at the same path must delete the first.
 */
#include "platform/linux/linux_shell.h"
#include "tests/platform/wait_for_file.h"
#include "tests/support/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using platform::LinuxShell;
using testing_support::TempFolder;
using testing_support::waitForFile;

struct Recorded {
  std::vector<std::string> arguments;
  std::string descriptors;
};

// What record_arguments wrote into the file.
Recorded readRecord(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Recorded recorded;
  size_t start = 0;
  // Each argument ends with a NUL, and what follows the last NUL is the descriptor list. The bytes
  // "a", NUL, NUL, "0 1 2" give the arguments "a" and "" and the descriptors "0 1 2", so empty
  // arguments are kept.
  for (size_t nul; (nul = content.find('\0', start)) != std::string::npos; start = nul + 1)
    recorded.arguments.push_back(content.substr(start, nul - start));
  recorded.descriptors = content.substr(start);
  return recorded;
}

class ShellTest : public ::testing::Test {
protected:
  const std::string recorder = RECORD_ARGUMENTS;
  // Declared before the record path and the shell, which are both built from it.
  TempFolder folder;
  fs::path record = folder / "record";
  // Opening hands the target to the recorder instead of xdg-open.
  LinuxShell shell{folder.path(), folder / "home", {recorder, record.string()}};

  // The one argument the opener received.
  std::string openedTarget() {
    // Failures come back as text in parentheses, so the caller's comparison fails and prints what
    // happened.
    if (!waitForFile(record)) return "(nothing opened)";
    auto arguments = readRecord(record).arguments;
    return arguments.size() == 1 ? arguments.front() : "(" + std::to_string(arguments.size()) + " arguments)";
  }
};

TEST_F(ShellTest, RunPassesEveryArgumentUntouchedWithoutDescriptorsOrZombies) {
  // A shell reading these would split, expand or execute them, and the two touch commands would
  // create the file "pwned". The empty string has to arrive as an argument of its own.
  const std::vector<std::string> arguments = {"two words", "it's \"quoted\"", "$(touch " + (folder / "pwned").string() + ")",
                                              "a; touch " + (folder / "pwned").string(), "`id`", "*", "", "~", "中文 参数"};
  int leaked = ::open("/dev/null", O_RDONLY); // not close-on-exec: must still not reach the child
  std::vector<std::string> argv = {recorder, record.string()};
  argv.insert(argv.end(), arguments.begin(), arguments.end());

  ASSERT_TRUE(shell.run(argv));
  ::close(leaked);

  ASSERT_TRUE(waitForFile(record));
  Recorded recorded = readRecord(record);
  EXPECT_EQ(recorded.arguments, arguments);
  EXPECT_EQ(recorded.descriptors, "0 1 2 \n");
  EXPECT_FALSE(fs::exists(folder / "pwned"));
  // The intermediate process was reaped and the program is no child of ours.
  errno = 0;
  // With WNOHANG a child still running would give 0 and a zombie its process id; -1 with ECHILD
  // means there is no child at all.
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

TEST_F(ShellTest, RunReportsAProgramThatCannotStart) {
  // The answer covers the start of the program itself, not just the creation of a process: an
  // empty command, an empty name, a name not on PATH and a missing path all give false.
  EXPECT_FALSE(shell.run({}));
  EXPECT_FALSE(shell.run({""}));
  EXPECT_FALSE(shell.run({"orvanta-no-such-program-anywhere"}));
  EXPECT_FALSE(shell.run({(folder / "missing").string()}));
}

TEST_F(ShellTest, EmptyOrMissingTargetsOpenNothing) {
  for (std::string target : {"", "/no/such/file.txt", "~/missing.txt", "no-such-program-or-file-x"}) {
    SCOPED_TRACE(target);
    EXPECT_FALSE(shell.open(target));
  }
  // Gives an opener started by mistake time to write its record before its absence is checked.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(fs::exists(record));
}

TEST_F(ShellTest, AddressesGoToTheOpenerAsOneArgument) {
  struct Case {
    std::string target;
    std::string opened;
  };
  for (const Case& c : std::vector<Case>{{"https://example.com/a b?q=\"x\";$(id)", "https://example.com/a b?q=\"x\";$(id)"},
                                         {"mailto:someone@example.com?subject=意见", "mailto:someone@example.com?subject=意见"},
                                         {"www.example.com", "http://www.example.com"}}) {
    SCOPED_TRACE(c.target);
    // The record of the previous case would end the wait at once and be read as this one's.
    fs::remove(record);
    ASSERT_TRUE(shell.open(c.target));
    EXPECT_EQ(openedTarget(), c.opened);
  }
}

TEST_F(ShellTest, DocumentsAndFoldersGoToTheOpenerWithTheirFullPath) {
  fs::create_directories(folder / "home" / "my folder");
  // The name holds a semicolon and $( ), which would break the path if a shell ever parsed it; "~"
  // stands for the fixture's home folder.
  std::ofstream(folder / "home" / "my folder" / "read me; $(x).txt") << "text";

  ASSERT_TRUE(shell.open("~/my folder/read me; $(x).txt"));
  EXPECT_EQ(openedTarget(), (folder / "home" / "my folder" / "read me; $(x).txt").string());

  fs::remove(record);
  ASSERT_TRUE(shell.open("~"));
  EXPECT_EQ(openedTarget(), (folder / "home").string());
}

TEST_F(ShellTest, AnExecutableFileIsStartedItself) {
  fs::path program = folder / "a program";
  // $0 is the path the script was started by, so the marker lands beside it: "a program" leaves "a
  // program.ran".
  std::ofstream(program) << "#!/bin/sh\ntouch \"$0.ran\"\n";
  fs::permissions(program, fs::perms::owner_all);

  ASSERT_TRUE(shell.open(program.string()));
  EXPECT_TRUE(waitForFile(folder / "a program.ran"));
  // No record: the opener was bypassed.
  EXPECT_FALSE(fs::exists(record));
}

TEST_F(ShellTest, TheCurrentFolderIsNeverSearched) {
  // The same program under the same names in the current folder and in the home folder.
  auto plant = [](const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "#!/bin/sh\ntouch \"$0.ran\"\n";
    fs::permissions(file, fs::perms::owner_all);
  };
  const fs::path current = folder / "current";
  // Four copies, each with its own marker, so the marker that appears tells which copy ran.
  for (const fs::path& base : {current, folder / "home"}) {
    plant(base / "orvanta-probe");
    plant(base / "bin" / "orvanta-probe");
  }
  const fs::path previousFolder = fs::current_path();
  // Copied into a string because setenv may invalidate the pointer getenv returned.
  const std::string previousPath = std::getenv("PATH");
  fs::current_path(current);
  ::setenv("PATH", (":.:bin:" + previousPath).c_str(), 1); // entries that mean the current folder

  // The empty entry, "." and "bin" would each lead to a copy under the current folder. A bare name
  // must skip them, and the home folder is not searched for it either.
  EXPECT_FALSE(shell.open("orvanta-probe"));
  EXPECT_FALSE(shell.run({"orvanta-probe"}));
  // A relative path with a slash is taken from the home folder, although the current folder has a
  // file at the same relative path.
  ASSERT_TRUE(shell.open("bin/orvanta-probe"));
  EXPECT_TRUE(waitForFile(folder / "home" / "bin" / "orvanta-probe.ran"));
  ASSERT_TRUE(shell.run({"./orvanta-probe"}));
  EXPECT_TRUE(waitForFile(folder / "home" / "orvanta-probe.ran"));
  ::setenv("PATH", (previousPath + ":" + (folder / "home" / "bin").string()).c_str(), 1);
  // Without this the marker from the open above would satisfy the wait below.
  fs::remove(folder / "home" / "bin" / "orvanta-probe.ran");
  ASSERT_TRUE(shell.open("orvanta-probe")) << "found on PATH";
  EXPECT_TRUE(waitForFile(folder / "home" / "bin" / "orvanta-probe.ran"));

  ::setenv("PATH", previousPath.c_str(), 1);
  // The current folder and PATH belong to the whole process, so both are put back for the tests
  // that follow.
  fs::current_path(previousFolder);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(fs::exists(current / "orvanta-probe.ran"));
  EXPECT_FALSE(fs::exists(current / "bin" / "orvanta-probe.ran"));
  EXPECT_FALSE(fs::exists(record));
}

TEST_F(ShellTest, HelpPagesComeFromTheProgramFolder) {
  fs::create_directories(folder / "help");
  std::ofstream(folder / "help" / "软件概述.htm") << "<html></html>";

  ASSERT_TRUE(shell.openHelpPage("软件概述"));
  // The page title becomes a file name, "help/<title>.htm" in the program folder; a title without
  // such a file gives false.
  EXPECT_EQ(openedTarget(), (folder / "help" / "软件概述.htm").string());
  EXPECT_FALSE(shell.openHelpPage("不存在"));
}

} // namespace
