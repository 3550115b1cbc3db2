// orvanta-speech recognize and the help of the recognition subcommands, run as a user would.

#include "tests/speech/spoken_audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

struct Run {
  int status = -1;
  std::string output;
};

// The tool with these arguments; stdout and stderr together.
Run runTool(std::vector<std::string> args) {
  std::string command = ORVANTA_PROGRAM_DIR "/orvanta-speech";
  for (const auto& a : args) {
    command += " '";
    for (char c : a) command += c == '\'' ? std::string("'\\''") : std::string(1, c);
    command += "'";
  }
  command += " 2>&1";
  Run run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer;
  while (auto n = fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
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
  EXPECT_EQ(run.output.rfind("ten of clubs\tconfidence ", 0), 0u) << run.output;

  auto rejected = runTool({"recognize", "--profile", profile, "--threshold", "1.5", kCards + "001.wav", "ten of clubs"});
  EXPECT_EQ(rejected.output.rfind("rejected: ten of clubs", 0), 0u) << rejected.output;
}

TEST(RecognitionTool, RecordingsCutTightAroundThePhraseAreHeardAsSpoken) {
  testing_support::TempFolder folder;
  const std::string library = ORVANTA_SOURCE_DIR "/resources/命令库种子.tsv";
  std::ofstream phraseFile(folder / "phrases.txt");
  for (const auto& phrase : testing_support::libraryPhrases(library)) phraseFile << phrase << '\n';
  phraseFile.close();
  // Phrases that came out misheard, or below the threshold, without a pause around them.
  for (const std::string phrase : {"停止录音", "打开淘宝", "上一项"}) {
    const auto spoken = (folder / "spoken.wav").string(), tight = (folder / "tight.wav").string();
    ASSERT_EQ(runTool({"wav", phrase, spoken}).status, 0) << phrase;
    auto audio = speech::readRecording(spoken).value_or(std::vector<int16_t>{});
    auto sound = [](int16_t s) { return s != 0; };
    auto first = std::find_if(audio.begin(), audio.end(), sound);
    auto last = std::find_if(audio.rbegin(), audio.rend(), sound).base();
    ASSERT_LT(first, last) << phrase;
    ASSERT_TRUE(speech::writeRecording(tight, std::vector<int16_t>(first, last)));
    auto run = runTool({"recognize", "--profile", (folder / "p").string(), "--phrases", (folder / "phrases.txt").string(), tight});
    EXPECT_EQ(run.output.rfind(phrase + "\tconfidence ", 0), 0u) << run.output;
  }
}

TEST(RecognitionTool, PhrasesFromAFileAndPhrasesThatCannotBeSaid) {
  testing_support::TempFolder folder;
  std::ofstream(folder / "phrases.txt") << "five five\r\n!!!\n\nten of clubs\n";
  auto run = runTool({"recognize", "--profile", (folder / "p").string(), "--phrases", (folder / "phrases.txt").string(), kCards + "004.wav"});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("cannot be said, left out: \"!!!\""), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("five five\tconfidence"), std::string::npos) << run.output;
}

TEST(RecognitionTool, WrongCommandLinesAndFiles) {
  testing_support::TempFolder folder;
  std::ofstream(folder / "notes.wav") << "not audio";
  std::filesystem::create_directory(folder / "cut");
  std::ofstream(folder / "cut" / "profile.bin") << "orvanta-speaker-1\nshort";
  std::filesystem::create_directory(folder / "warp");
  const double badWarp = std::nan("");
  const uint32_t noTemplates = 0;
  std::ofstream(folder / "warp" / "profile.bin", std::ios::binary)
      << "orvanta-speaker-1\n"
      << std::string(reinterpret_cast<const char*>(&badWarp), sizeof badWarp)
      << std::string(reinterpret_cast<const char*>(&noTemplates), sizeof noTemplates);
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* says;
  };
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

TEST(RecognitionTool, HelpNamesTheRecognitionCommands) {
  auto run = runTool({"--help"});
  EXPECT_EQ(run.status, 0);
  for (auto word : {"recognize [--language L]", "listen [", "train [", "--phrases FILE", "--threshold C"})
    EXPECT_NE(run.output.find(word), std::string::npos) << word;
}

} // namespace
