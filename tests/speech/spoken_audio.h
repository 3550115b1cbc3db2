#pragma once
// Test speech: phrases spoken by the espeak-ng program into 16 kHz mono samples, with
// optional noise, and the command sets the recognizer is measured on.

#include "speech/audio/wav_reader.h"
#include "tests/support/temp_folder.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace testing_support {

// A way of speaking: espeak-ng voice (with variant), words per minute, pitch 0..99.
struct Speaker {
  std::string voice;
  int rate = 160;
  int pitch = 50;
};

inline const Speaker kMandarin{"cmn-latn-pinyin", 160, 50};
inline const Speaker kEnglish{"en-us", 160, 50};

// The phrase as the speaker says it; empty when espeak-ng is missing.
inline std::vector<int16_t> speak(const std::string& text, const Speaker& speaker) {
  TempFolder folder;
  auto file = (folder / "speech.wav").string();
  std::vector<std::string> args = {"espeak-ng", "-v", speaker.voice, "-s", std::to_string(speaker.rate),
                                   "-p", std::to_string(speaker.pitch), "-w", file, text};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, "espeak-ng", nullptr, nullptr, argv.data(), environ) != 0) return {};
  int status = 0;
  waitpid(pid, &status, 0);
  return speech::readRecording(file).value_or(std::vector<int16_t>{});
}

// espeak-ng reads two words of the shipped library as no speaker does: 浏览器 with a syllable too
// many ("liu lan lan qi") and the 地 of 地图 as the particle "de". Sets that measure how phrases said
// right are heard give those words in pinyin, which the Mandarin voices read as written; what
// espeak-ng itself confuses is measured on its own readings.
inline std::string saidRight(std::string text, const Speaker& speaker) {
  if (speaker.voice.rfind("cmn", 0) != 0) return text;
  static const std::pair<std::string, std::string> kMisread[] = {{"浏览器", " liu2 lan3 qi4 "}, {"地图", " di4 tu2 "}};
  for (const auto& [word, pinyin] : kMisread)
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + pinyin.size()))
      text.replace(at, word.size(), pinyin);
  return text;
}

// White noise added at the given signal-to-noise ratio (dB), the same every time.
inline std::vector<int16_t> withNoise(std::vector<int16_t> samples, double snrDb) {
  double power = 0;
  for (auto s : samples) power += double(s) * s;
  power /= std::max<std::size_t>(samples.size(), 1);
  double sigma = std::sqrt(power / std::pow(10.0, snrDb / 10.0));
  std::mt19937 random(7);
  std::normal_distribution<double> noise(0.0, sigma);
  for (auto& s : samples) s = static_cast<int16_t>(std::clamp(s + noise(random), -32768.0, 32767.0));
  return samples;
}

// Silence before and after, as a microphone hears a phrase.
inline std::vector<int16_t> padded(std::vector<int16_t> samples, double before = 0.3, double after = 0.3) {
  samples.insert(samples.begin(), static_cast<std::size_t>(before * 16000), 0);
  samples.resize(samples.size() + static_cast<std::size_t>(after * 16000), 0);
  return samples;
}

// The voice commands of the shipped library (ordinals 1-99).
inline std::vector<std::string> libraryPhrases() {
  std::vector<std::string> phrases;
  std::ifstream in(ORVANTA_SOURCE_DIR "/resources/命令库种子.tsv");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    auto tab1 = line.find('\t');
    auto tab2 = line.find('\t', tab1 + 1);
    auto tab3 = line.find('\t', tab2 + 1);
    if (tab3 == std::string::npos) continue;
    phrases.push_back(line.substr(tab2 + 1, tab3 - tab2 - 1));
  }
  return phrases;
}

inline const std::vector<std::string>& englishCommands() {
  static const std::vector<std::string> phrases = {
      "open the browser", "close the window", "show the desktop", "volume up", "volume down",
      "mute", "next page", "previous page", "go back", "go forward", "copy", "paste", "undo",
      "redo", "select all", "save the file", "print", "scroll up", "scroll down", "take a screenshot",
      "start dictation", "stop dictation", "pause control", "continue control", "stop control",
      "open the calculator", "open the terminal", "lock the screen", "read aloud", "weather forecast",
      "open my documents", "new tab", "close tab", "refresh the page", "zoom in", "zoom out",
      "press enter", "press escape", "switch window", "open the calendar"};
  return phrases;
}

// Speech that is no command, for the rejection measurements.
inline const std::vector<std::string>& englishChatter() {
  static const std::vector<std::string> sentences = {
      "I think we should have lunch at the new place around the corner",
      "the meeting has been moved to Thursday afternoon",
      "my sister bought a red bicycle last summer",
      "could you tell me how to get to the railway station",
      "it has been raining all week and the garden is flooded",
      "the children are playing football in the park",
      "please remember to water the plants while I am away",
      "this book is much longer than I expected",
      "we watched a very funny film yesterday evening",
      "the price of coffee keeps going up every month"};
  return sentences;
}

inline const std::vector<std::string>& chineseChatter() {
  static const std::vector<std::string> sentences = {
      "今天天气很好我们去公园散步吧", "我想吃一碗热腾腾的牛肉面",
      "这本书的作者是一位很有名的历史学家", "明天早上八点开会请大家准时到场",
      "他昨天晚上看了一场很精彩的足球比赛", "请把窗户关上外面风太大了",
      "火车站离这里还有多远", "小猫在沙发上睡着了",
      "周末我们一起去爬山怎么样", "妈妈在厨房里做晚饭"};
  return sentences;
}

// Short everyday talk that is no command either; some of it sounds like one ("open the fridge").
inline const std::vector<std::string>& englishShortTalk() {
  static const std::vector<std::string> phrases = {
      "hello there", "thank you very much", "good morning", "how are you", "see you later",
      "what time is it", "I don't know", "that's great", "it is cold today", "let's go home",
      "where are my keys", "nice to meet you", "happy birthday", "turn on the lights",
      "open the fridge", "close the door", "good night", "call my mother", "play some music",
      "wait a moment", "can you help me", "I'm going to bed", "the window is open",
      "close your eyes", "pass me the salt", "turn the page", "where is the remote",
      "I need a coffee", "open the door please", "it's too loud", "print your name here",
      "copy that", "let me think", "go to sleep", "stop it", "what a nice day", "save some money",
      "the screen is dirty", "read this book", "the meeting starts at noon"};
  return phrases;
}

inline const std::vector<std::string>& chineseShortTalk() {
  static const std::vector<std::string> phrases = {
      "你好", "谢谢你", "吃饭了吗", "明天见", "我不知道", "好的没问题", "等一下", "真的吗",
      "太好了", "今天星期几", "下雨了", "我很累", "手机没电了", "几点了", "快点走吧",
      "这个多少钱", "听音乐", "打开冰箱", "关上门", "喝杯茶", "我们走吧", "今天好热", "帮我一下",
      "你在哪里", "晚饭吃什么", "我要睡觉了", "打开窗户", "关掉电视", "明天下雨吗", "这个很好看",
      "我听不清楚", "声音太大了", "复印一份", "向前走", "等我一会儿", "上楼去", "写作业", "开车小心",
      "我饿了", "电脑坏了"};
  return phrases;
}

} // namespace testing_support
