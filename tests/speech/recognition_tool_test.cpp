// orvanta-speech recognize and the help of the recognition subcommands, run as a user would.

#include "orvanta/commands/library_seed.h"
#include "tests/speech/spoken_audio.h"
#include "tests/support/pulse_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <atomic>
#include <chrono>
#include <memory>
#include <sstream>
#include <thread>

namespace {

// Runs the orvanta-speech program through a shell and judges it by its exit status and printed
// text. The tests hand argument lists to runTool and get a ToolRun back; those that need profiles,
// phrase lists or recordings keep them in a temporary folder of their own. Speech comes from the
// tool's own wav command or from the recorded cards under kCards. The listen and train tests start
// a private PulseAudio server before the tool, then play a card into it from one thread while
// another waits for the tool.
struct ToolRun {
  int status = -1;
  std::string output;
};

// The tool with these arguments; stdout and stderr together.
ToolRun runTool(std::vector<std::string> args) {
  std::string command = ORVANTA_PROGRAM_DIR "/orvanta-speech";
  for (const auto& a : args) {
    command += " '";
    // Inside single quotes the shell leaves everything alone but the quote itself, which has to
    // close the string, add an escaped quote and open it again: it's becomes 'it'\''s'. Spaces,
    // "!" and Chinese text pass unchanged.
    for (char c : a) command += c == '\'' ? std::string("'\\''") : std::string(1, c);
    command += "'";
  }
  // popen with "r" captures stdout only, so the shell joins stderr to it. This stays outside the
  // quotes, or the tool would get it as an argument.
  command += " 2>&1";
  ToolRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer;
  while (auto n = fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
  // Called only once the output has been read to its end, as it waits for the process. It returns
  // a wait status, not the exit code, so the macros below unpack it; a process that did not exit
  // normally is reported as -1, as is a popen that failed.
  int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

const std::string kCards = "/usr/share/pocketsphinx/test/data/cards/";

TEST(RecognitionTool, RecognizePrintsPhraseConfidenceAndRunnerUp) {
  testing_support::TempFolder folder;
  auto profile = (folder / "profile").string();
  auto run = runTool({"recognize", "--profile", profile, kCards + "001.wav", "ten of clubs", "seven of clubs", "five five"});
  EXPECT_EQ(run.status, 0) << run.output;
  // rfind with position 0 can match only at the very start, so this is a prefix test. The
  // confidence figure after it is left open.
  EXPECT_EQ(run.output.rfind("ten of clubs\tconfidence ", 0), 0u) << run.output;

  // The threshold is set out of reach, so even the right phrase is refused; the output must still
  // name it.
  auto rejected = runTool({"recognize", "--profile", profile, "--threshold", "1.5", kCards + "001.wav", "ten of clubs"});
  EXPECT_EQ(rejected.output.rfind("rejected: ten of clubs", 0), 0u) << rejected.output;
}

TEST(RecognitionTool, RecordingsCutTightAroundThePhraseAreHeardAsSpoken) {
  testing_support::TempFolder folder;
  std::ofstream phraseFile(folder / "phrases.txt");
  for (const auto& phrase : testing_support::libraryPhrases()) phraseFile << phrase << '\n';
  // Closed here so that the buffered phrases are on disk before the tool, another process, reads
  // them.
  phraseFile.close();
  // Phrases that came out misheard, or below the threshold, without a pause around them.
  for (const std::string phrase : {"停止录音", "打开淘宝", "回到上一项"}) {
    const auto spoken = (folder / "spoken.wav").string(), tight = (folder / "tight.wav").string();
    ASSERT_EQ(runTool({"wav", phrase, spoken}).status, 0) << phrase;
    // An unreadable file becomes an empty recording, which the ASSERT_LT below reports.
    auto audio = speech::readRecording(spoken).value_or(std::vector<int16_t>{});
    auto sound = [](int16_t s) { return s != 0; };
    auto first = std::find_if(audio.begin(), audio.end(), sound);
    // base() of a reverse iterator points one past the element found, which makes [first, last)
    // the sound without its silence: in 0 0 5 7 0, first is at index 2 and last at 4, leaving 5 7.
    // With no sound at all, first is the end and last the beginning, so the assertion below fails.
    auto last = std::find_if(audio.rbegin(), audio.rend(), sound).base();
    ASSERT_LT(first, last) << phrase;
    ASSERT_TRUE(speech::writeRecording(tight, std::vector<int16_t>(first, last)));
    auto run = runTool({"recognize", "--profile", (folder / "p").string(), "--phrases", (folder / "phrases.txt").string(), tight});
    EXPECT_EQ(run.output.rfind(phrase + "\tconfidence ", 0), 0u) << run.output;
  }
}

TEST(RecognitionTool, PhrasesFromAFileAndPhrasesThatCannotBeSaid) {
  testing_support::TempFolder folder;
  // The first line ends in \r\n, and the \r must be dropped: the output is searched for "five
  // five" with a tab right after it. The temporary stream closes at the end of the statement,
  // before the tool runs.
  std::ofstream(folder / "phrases.txt") << "five five\r\n!!!\n\nten of clubs\n";
  auto run = runTool({"recognize", "--profile", (folder / "p").string(), "--phrases", (folder / "phrases.txt").string(), kCards + "004.wav"});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("cannot be said, left out: \"!!!\""), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("five five\tconfidence"), std::string::npos) << run.output;
}

TEST(RecognitionTool, SeveralRecordingsGiveALineEachAfterTheFileName) {
  testing_support::TempFolder folder;
  const auto profile = (folder / "p").string(), notAudio = (folder / "notes.wav").string();
  std::ofstream(notAudio) << "not audio";
  // The unreadable file stands between two good ones, so a line for 001.wav shows that the tool
  // went on after the failure.
  auto run = runTool({"recognize", "--profile", profile, kCards + "004.wav", notAudio, kCards + "001.wav", "ten of clubs", "five five"});
  EXPECT_EQ(run.status, 1) << run.output; // one recording could not be read
  EXPECT_NE(run.output.find(kCards + "004.wav\tfive five\tconfidence "), std::string::npos) << run.output;
  EXPECT_NE(run.output.find(kCards + "001.wav\tten of clubs\tconfidence "), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("notes.wav"), std::string::npos) << run.output;
}

TEST(RecognitionTool, EachOfSeveralRecordingsIsHeardAsIfAlone) {
  testing_support::TempFolder folder;
  std::ofstream phraseFile(folder / "phrases.txt");
  for (const auto& phrase : testing_support::libraryPhrases()) phraseFile << phrase << '\n';
  phraseFile.close();
  // What the decoder learned from one recording once changed how the next was heard.
  std::vector<std::string> files;
  for (const std::string phrase : {"复制", "全选", "下一项"}) {
    // Numbered by the files so far: 0.wav, 1.wav, 2.wav.
    files.push_back((folder / (std::to_string(files.size()) + ".wav")).string());
    ASSERT_EQ(runTool({"wav", phrase, files.back()}).status, 0) << phrase;
  }
  const std::vector<std::string> common = {"recognize", "--profile", (folder / "p").string(), "--phrases", (folder / "phrases.txt").string()};
  std::string alone;
  for (const auto& file : files) {
    auto args = common;
    args.push_back(file);
    // A single recording is printed without its file name, so the name and tab are put in front to
    // match the output for several.
    alone += file + "\t" + runTool(args).output;
  }
  auto args = common;
  args.insert(args.end(), files.begin(), files.end());
  // The whole text is compared, so even a confidence that differs in its last printed digit fails.
  EXPECT_EQ(runTool(args).output, alone);
}

TEST(RecognitionTool, CheckListsWhatCannotBeSaidThePairsTooAlikeAndThoseHeardAsAnother) {
  testing_support::TempFolder folder;
  const auto library = folder / "命令库.vdb";
  ASSERT_EQ(orvanta::createLibraryFromSeed(library, ORVANTA_SOURCE_DIR "/resources/命令库种子.tsv"), "");
  auto shipped = runTool({"check", library.string()});
  EXPECT_EQ(shipped.status, 0) << shipped.output;
  // The newline in front keeps a larger count, such as 199 phrases, from matching.
  EXPECT_NE(shipped.output.find("\n99 phrases, 0 cannot be said, "), std::string::npos) << shipped.output;
  EXPECT_NE(shipped.output.find(" heard as another\n"), std::string::npos) << shipped.output;

  auto given = runTool({"check", "打开 zzyzxqv", "复制", "打开计算器", "复制!", "打开计算机"});
  EXPECT_EQ(given.status, 0) << given.output;
  // The four characters after the last tab are the distance on the "heard as" line, as the totals
  // hold no tab. Putting it into both expected lines checks that they agree without fixing the
  // figure. With no tab at all, npos + 1 wraps to 0 and the comparison below fails.
  const std::string close = given.output.substr(given.output.rfind('\t') + 1, 4);
  EXPECT_EQ(given.output,
            "cannot be said: 打开 zzyzxqv\t(zzyzxqv)\n"
            "too alike: 复制 / 复制!\t0.00\n"
            "too alike: 打开计算器 / 打开计算机\t" + close + "\n"
            "heard as: 打开计算机 -> 打开计算器\t" + close + "\n"
            "5 phrases, 1 cannot be said, 2 pairs too alike, 1 heard as another\n");
  // At a limit of 0 only the pair at distance 0.00 is left, 复制! and 复制; the calculator and the
  // computer no longer count as too alike.
  auto tight = runTool({"check", "--within", "0", "打开计算器", "复制!", "打开计算机", "复制"});
  EXPECT_NE(tight.output.find("4 phrases, 0 cannot be said, 1 pairs too alike"), std::string::npos) << tight.output;

  std::ofstream(folder / "notes.vdb") << "not a library";
  // Status 1 is for a library that cannot be read, 2 for a wrong command line: a library mixed
  // with phrases, a limit that is no number, nothing to check.
  for (const auto& [args, status] : std::vector<std::pair<std::vector<std::string>, int>>{
           {{"check", (folder / "notes.vdb").string()}, 1},
           {{"check", library.string(), "复制"}, 2},
           {{"check", "--within", "near", "复制"}, 2},
           {{"check"}, 2},
       }) {
    auto run = runTool(args);
    EXPECT_EQ(run.status, status) << args.back() << ": " << run.output;
    EXPECT_FALSE(run.output.empty()) << args.back();
  }
}

TEST(RecognitionTool, WrongCommandLinesAndFiles) {
  testing_support::TempFolder folder;
  std::ofstream(folder / "notes.wav") << "not audio";
  std::filesystem::create_directory(folder / "cut");
  std::ofstream(folder / "cut" / "profile.bin") << "orvanta-speaker-1\nshort";
  std::filesystem::create_directory(folder / "warp");
  const double badWarp = std::nan("");
  const uint32_t noTemplates = 0;
  // The right first line, then a warp that is not a number and a template count of zero. The sizes
  // are passed explicitly because a string built from the pointer alone would stop at the first
  // zero byte.
  std::ofstream(folder / "warp" / "profile.bin", std::ios::binary)
      << "orvanta-speaker-1\n"
      << std::string(reinterpret_cast<const char*>(&badWarp), sizeof badWarp)
      << std::string(reinterpret_cast<const char*>(&noTemplates), sizeof noTemplates);
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* says;
  };
  // A phrase file that cannot be read counts as a wrong command line, status 2, while a recording
  // that cannot be read gives 1.
  for (const auto& c : std::vector<Case>{
           {{"recognize"}, 2, "needs a recording"},
           {{"recognize", kCards + "001.wav"}, 2, "no phrases"},
           {{"recognize", "--language", "fr", kCards + "001.wav", "a"}, 2, "zh or en"},
           {{"recognize", (folder / "notes.wav").string(), "ten of clubs"}, 1, "notes.wav"},
           {{"recognize", "--phrases", (folder / "none.txt").string(), kCards + "001.wav"}, 2, "cannot read"},
           {{"recognize", "--threshold", "abc", kCards + "001.wav", "ten of clubs"}, 2, "--threshold must be a number"},
           {{"recognize", "--threshold", "0.5x", kCards + "001.wav", "ten of clubs"}, 2, "--threshold must be a number"},
           // A damaged profile is named and left out; recognition goes on.
           {{"recognize", "--profile", (folder / "cut").string(), kCards + "001.wav", "ten of clubs"}, 0, "is damaged"},
           {{"recognize", "--profile", (folder / "warp").string(), kCards + "001.wav", "ten of clubs"}, 0, "is damaged"},
       }) {
    auto run = runTool(c.args);
    EXPECT_EQ(run.status, c.status) << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
  }
}

// The lines of the output but the one that says how to stop listening.
std::vector<std::string> linesBut(const std::string& output, const std::string& left) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  // The newline that ends the output adds no empty line. With `left` empty, as the training test
  // passes it, blank lines are dropped.
  for (std::string line; std::getline(in, line);)
    if (line != left) lines.push_back(line);
  return lines;
}

TEST(RecognitionTool, ListenPrintsALineForEachUtteranceAndNothingBefore) {
  testing_support::PulseServer server; // the tool inherits PULSE_SERVER; its monitor is the microphone
  ASSERT_TRUE(server.running()) << server.error();
  testing_support::TempFolder folder;
  ToolRun run;
  // runTool returns only when the tool has ended, so it gets a thread of its own while this one
  // plays the card. `run` is written there and may be read only after join().
  std::thread tool([&] {
    run = runTool({"listen", "--profile", (folder / "p").string(), "--seconds", "9", "ten of clubs", "five five", "seven of clubs"});
  });
  std::this_thread::sleep_for(std::chrono::seconds(3)); // a quiet line after the start
  auto card = speech::readRecording(kCards + "003.wav").value_or(std::vector<int16_t>{});
  // EXPECT, not ASSERT: leaving the test here would destroy a thread not yet joined, which ends
  // the whole program.
  EXPECT_TRUE(testing_support::playIntoSink(testing_support::padded(card, 0.3, 0.6), 16000));
  tool.join();
  EXPECT_EQ(run.status, 0) << run.output;
  auto lines = linesBut(run.output, "listening; Ctrl-C ends");
  // Exactly one line: the quiet seconds before the card must print nothing.
  ASSERT_EQ(lines.size(), 1u) << run.output;
  EXPECT_EQ(lines[0].rfind("seven of clubs\tconfidence ", 0), 0u) << run.output;
}

TEST(RecognitionTool, TrainAsksAgainForATakeWithoutSpeech) {
  testing_support::PulseServer server;
  ASSERT_TRUE(server.running()) << server.error();
  testing_support::TempFolder folder;
  const auto profile = folder / "p";
  // Nothing is played yet, so each take hears silence: the phrase is asked for once, asked for
  // again twice, then left out.
  auto silent = runTool({"train", "--profile", profile.string(), "--seconds", "0.3", "ten of clubs"});
  EXPECT_EQ(silent.status, 1) << silent.output;
  EXPECT_EQ(linesBut(silent.output, ""), (std::vector<std::string>{
                                             "Say: ten of clubs", "Heard nothing; say it again: ten of clubs",
                                             "Heard nothing; say it again: ten of clubs", "Heard nothing; left out: ten of clubs",
                                             "orvanta-speech: heard nothing in any take; is the microphone on?"}));
  // A training that learned nothing must not leave a profile folder behind.
  EXPECT_FALSE(std::filesystem::exists(profile));

  std::atomic<bool> trained{false};
  std::thread speaker([&] {
    auto card = speech::readRecording(kCards + "001.wav").value_or(std::vector<int16_t>{});
    // The test cannot tell when the tool begins its take, so the card is played over and over
    // until training ends or playback fails.
    while (!trained && testing_support::playIntoSink(testing_support::padded(card, 0.2, 0.2), 16000)) {}
  });
  auto spoken = runTool({"train", "--profile", profile.string(), "--seconds", "3", "ten of clubs"});
  // Set before join(), or the speaker would go on playing and join() would not return.
  trained = true;
  speaker.join();
  EXPECT_EQ(spoken.status, 0) << spoken.output;
  EXPECT_NE(spoken.output.find("learned 1 voice templates"), std::string::npos) << spoken.output;
}

TEST(RecognitionTool, HelpNamesTheRecognitionCommands) {
  auto run = runTool({"--help"});
  EXPECT_EQ(run.status, 0);
  for (auto word : {"recognize [--language L]", "listen [", "train [", "--phrases FILE", "--threshold C"})
    EXPECT_NE(run.output.find(word), std::string::npos) << word;
}

} // namespace
