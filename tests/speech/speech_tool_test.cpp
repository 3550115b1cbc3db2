// orvanta-speech run as a user would run it.

#include "tests/speech/wave_check.h"
#include "tests/support/pulse_server.h"
#include "tests/support/temp_folder.h"

#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs the command-line tool as a separate process and checks its exit status, its two output
// streams and the wave files it writes. Each test goes through the fixture, which spawns the
// program with output redirected into the test's temporary folder, waits for it to end and reads
// both streams back. The child receives this process's environment, so the sound server for the
// speaking test has to be up before the tool starts. Expected statuses are 0 for success, 2 for a
// wrong command line and 1 for an output file that cannot be written.
extern char** environ;

namespace {

struct ToolRun {
  // Stays -1 when the program could not be started or was ended by a signal, so it never equals an
  // expected exit status.
  int status = -1;
  std::string out;
  std::string err;
};

// Takes over the descriptor and closes it. A failed open passes -1, on which read fails at once,
// giving empty text.
std::string readAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  ::close(fd);
  return text;
}

ToolRun runTool(std::vector<std::string> args, const testing_support::TempFolder& folder) {
  args.insert(args.begin(), std::string(ORVANTA_PROGRAM_DIR) + "/orvanta-speech");
  std::vector<char*> argv;
  // These pointers refer into the strings of args, so args must not change from here until the
  // spawn. The list has to end with a null pointer.
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  // Files rather than pipes: the tool can write any amount while the parent sits in waitpid, where
  // a full pipe would block both.
  auto outFile = folder / "stdout", errFile = folder / "stderr";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Truncating matters because several runs in one test share these two files.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  ToolRun run;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  run.out = readAll(::open(outFile.c_str(), O_RDONLY));
  run.err = readAll(::open(errFile.c_str(), O_RDONLY));
  return run;
}

class SpeechToolTest : public ::testing::Test {
protected:
  ToolRun run(std::vector<std::string> args) { return runTool(std::move(args), folder); }
  testing_support::TempFolder folder;
};

TEST_F(SpeechToolTest, HelpExplainsEveryCommandAndOption) {
  auto help = run({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* word : {"voices", "say", "wav", "--voice", "--rate", "--volume", "Exit status"})
    EXPECT_NE(help.out.find(word), std::string::npos) << word;
  auto one = run({"wav", "--help"});
  EXPECT_EQ(one.status, 0);
  EXPECT_NE(one.out.find("TEXT FILE"), std::string::npos);
}

TEST_F(SpeechToolTest, ListsTheVoicesWithTheDefaultMarked) {
  auto voices = run({"voices"});
  EXPECT_EQ(voices.status, 0);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  EXPECT_EQ(voices.out.rfind("0 * Chinese Mandarin (Orvanta)\n", 0), 0u) << voices.out.substr(0, 200);
  EXPECT_NE(voices.out.find("English (America)\n"), std::string::npos);
}

TEST_F(SpeechToolTest, WritesAWaveWithTheChosenVoiceRateAndVolume) {
  auto file = (folder / "hello.wav").string();
  // The voice is given in lower case and the rate joined by an equals sign; the next run puts its
  // options after the text and file.
  auto slow = run({"wav", "--voice", "english (america)", "--rate=-5", "Hello there, how are you?", file});
  ASSERT_EQ(slow.status, 0) << slow.err;
  auto slowWave = testing_support::readWave(file);
  ASSERT_EQ(slowWave.error, "");
  // Overwrites the same file, which is why the slow wave was read first.
  auto quiet = run({"wav", "Hello there, how are you?", file, "--voice", "English (America)", "--volume", "10"});
  ASSERT_EQ(quiet.status, 0) << quiet.err;
  auto quietWave = testing_support::readWave(file);
  // At the default rate the phrase must take under 85% of the slow time: if slow lasts 2 s, less
  // than 1.7 s.
  EXPECT_LT(quietWave.seconds(), slowWave.seconds() * 0.85);
  EXPECT_LT(testing_support::rootMeanSquare(quietWave.samples), testing_support::rootMeanSquare(slowWave.samples) * 0.2);
}

TEST_F(SpeechToolTest, SaySpeaksAndWaitsUntilHeard) {
  testing_support::PulseServer server; // the tool inherits PULSE_SERVER
  ASSERT_TRUE(server.running()) << server.error();
  testing_support::MonitorRecorder recorder;
  auto said = run({"say", "--voice", "0", "你好", "world"});
  // Counted before the recorder stops, so the peak below covers only sound that arrived by the
  // time the tool had exited.
  std::size_t atExit = recorder.sampleCount();
  auto heard = recorder.stop();
  EXPECT_EQ(said.status, 0) << said.err;
  EXPECT_GT(testing_support::peakLevel(heard, 0, atExit), 3000) << "spoken before the tool returned";
}

TEST_F(SpeechToolTest, RejectsWrongCommandLines) {
  // The message is a fragment looked for in the error output. The last row is well formed and
  // fails only on its absent folder, hence status 1 instead of 2.
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string message;
  } cases[] = {
      {{}, 2, "no command"},
      {{"shout", "hi"}, 2, "unknown command"},
      {{"say", "--rate", "11", "hi"}, 2, "--rate must be"},
      {{"say", "--volume", "loud", "hi"}, 2, "--volume must be"},
      {{"say", "--voice", "english", "hi"}, 2, "matches"},
      {{"say", "--voice", "elvish", "hi"}, 2, "no voice matches"},
      {{"voices", "--rate", "1"}, 2, "does not take --rate"},
      {{"wav", "only text"}, 2, "needs the text and the file"},
      {{"say", "--rate"}, 2, "needs a value"},
      {{"wav", "hi", (folder / "missing" / "x.wav").string()}, 1, "cannot write"},
  };
  for (const auto& c : cases) {
    auto result = run(c.args);
    EXPECT_EQ(result.status, c.status) << c.message;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
  }
}

TEST_F(SpeechToolTest, WritesAWaveThroughALinkAndLeavesOtherThingsAlone) {
  // Opening a pipe for writing blocks until a reader appears, and there is none here, so the tool
  // has to refuse it beforehand.
  const auto fifo = folder / "pipe.wav";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const auto locked = folder / "locked.wav";
  std::ofstream(locked) << "old";
  std::filesystem::permissions(locked, std::filesystem::perms::owner_read);
  for (const auto& [file, message] : {std::pair{fifo, "not a regular file"}, std::pair{locked, "read-only"}}) {
    auto result = run({"wav", "hi", file.string()});
    EXPECT_EQ(result.status, 1) << message;
    EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
  }
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_EQ(std::filesystem::file_size(locked), 3u);

  const auto link = folder / "link.wav";
  // The target is relative to the link's own folder and does not exist yet, so the tool must
  // create it through the link.
  std::filesystem::create_symlink("real.wav", link);
  ASSERT_EQ(run({"wav", "hi", link.string()}).status, 0);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  // A plain PCM wave header takes 44 bytes; anything beyond that means samples were written.
  EXPECT_GT(std::filesystem::file_size(folder / "real.wav"), 44u);
}

} // namespace
