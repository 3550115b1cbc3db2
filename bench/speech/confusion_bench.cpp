// Which phrases are heard as which: every phrase of the shipped Chinese library and of the
// English command set, spoken by espeak-ng in several voices and rates, decoded against its
// whole list. Prints the accuracy, the confusion matrix's off-diagonal pairs (said -> heard)
// and whether the phrase checker flags each confused pair.
//
// Each rendering is decoded as in a running session: the decoder first hears the same voice
// say a few sentences, so that its cepstral normalization has settled on that voice, and is
// then reset, so that no rendering depends on the one before it.

#include "speech/pronunciation/phrase_sound_check.h"
#include "speech/recognition/phrase_decoder.h"
#include "speech/recognizer.h"
#include "tests/speech/spoken_audio.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>

namespace {

using namespace speech;
using testing_support::Speaker;

struct Confusion {
  int count = 0;
  int accepted = 0; // of them, confident enough to act on
  std::set<std::string> speakers;
};

std::string nameOf(const Speaker& s) {
  return s.voice + " " + std::to_string(s.rate) + " wpm pitch " + std::to_string(s.pitch);
}

// The speaker's voice saying a few sentences, as a session hears before a command.
std::vector<int16_t> warmUpAudio(const std::vector<std::string>& sentences, const Speaker& speaker) {
  std::vector<int16_t> audio;
  for (const auto& sentence : sentences) {
    auto spoken = testing_support::padded(testing_support::speak(sentence, speaker));
    audio.insert(audio.end(), spoken.begin(), spoken.end());
  }
  return audio;
}

// Says each phrase of `said` (all of the list when empty) and decodes it against the list.
void measure(const char* title, int language, const std::vector<std::string>& phrases, std::vector<std::string> said,
             const std::vector<std::string>& warmUpSentences, const std::vector<Speaker>& speakers) {
  if (said.empty()) said = phrases;
  std::string error;
  auto decoder = PhraseDecoder::create({}, language, &error);
  if (!decoder) {
    std::printf("%s: %s\n", title, error.c_str());
    return;
  }
  decoder->setPhrases(phrases);
  std::map<std::pair<std::string, std::string>, Confusion> confusions;
  int right = 0, acceptedRight = 0, all = 0;
  for (const auto& speaker : speakers) {
    auto warmUp = warmUpAudio(warmUpSentences, speaker);
    int speakerRight = 0;
    for (const auto& phrase : said) {
      auto audio = testing_support::padded(testing_support::speak(phrase, speaker));
      decoder->decoder().restartNormalization();
      decoder->recognize(warmUp, false);
      Recognition heard = decoder->recognize(audio, false);
      ++all;
      if (heard.phrase == phrase) {
        ++right;
        ++speakerRight;
        acceptedRight += heard.accepted;
        continue;
      }
      Confusion& c = confusions[{phrase, heard.phrase.empty() ? "(nothing)" : heard.phrase}];
      ++c.count;
      c.accepted += heard.accepted;
      c.speakers.insert(nameOf(speaker));
    }
    std::printf("    %-40s decoded right %5.1f %%\n", nameOf(speaker).c_str(), 100.0 * speakerRight / said.size());
  }
  std::printf("%s: %d renderings, decoded right %.1f %%, accepted right %.1f %%\n", title, all, 100.0 * right / all,
              100.0 * acceptedRight / all);

  PhraseSoundCheck check(language == kChinese ? PinyinDictionary::kDefaultPath : "");
  std::vector<std::pair<std::pair<std::string, std::string>, Confusion>> sorted(confusions.begin(), confusions.end());
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second.count > b.second.count; });
  int flagged = 0;
  std::printf("  said -> heard (times, of them accepted) distance, flagged; voices\n");
  for (const auto& [pair, c] : sorted) {
    double distance = check.distance(pair.first, pair.second);
    bool isFlagged = check.tooAlike(pair.first, pair.second).has_value();
    flagged += isFlagged;
    std::string voices;
    for (const auto& s : c.speakers) voices += (voices.empty() ? "" : ", ") + s;
    std::printf("  %s -> %s (%d, %d) %.2f%s; %s\n", pair.first.c_str(), pair.second.c_str(), c.count, c.accepted,
                distance, isFlagged ? " flagged" : "", voices.c_str());
  }
  std::printf("  confused pairs %zu, flagged by the checker %d\n", sorted.size(), flagged);

  auto closest = check.closestPairs(phrases, kTooCloseDistance);
  auto everConfused = [&](const PhrasePair& p) {
    return confusions.contains({p.first, p.second}) || confusions.contains({p.second, p.first});
  };
  const auto neverConfused = std::count_if(closest.begin(), closest.end(), [&](const auto& p) { return !everConfused(p); });
  std::printf("  pairs the checker flags in the list (%zu, %td of them never confused):", closest.size(), neverConfused);
  for (const auto& p : closest) std::printf(" %s/%s %.2f;", p.first.c_str(), p.second.c_str(), p.distance);
  std::printf("\n\n");
}

long residentKilobytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * 4;
}

// What the editor's check costs: reading the pronunciations at the first check, the memory they
// keep, and one check of a new phrase against the shipped library and against 1,000 phrases.
void checkerFigures(const std::vector<std::string>& library) {
  using Clock = std::chrono::steady_clock;
  auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  long before = residentKilobytes();
  auto start = Clock::now();
  PhraseSoundCheck check;
  double load = ms(Clock::now() - start);
  long after = residentKilobytes();
  start = Clock::now();
  check.check("打开计算机", library);
  double first = ms(Clock::now() - start);
  start = Clock::now();
  check.check("打开记事本", library);
  double again = ms(Clock::now() - start);
  std::vector<std::string> thousand = library;
  const char* words[] = {"打开", "关闭", "显示", "隐藏", "播放", "文件", "音乐", "窗口", "网页", "桌面"};
  for (int i = 0; thousand.size() < 1000; ++i)
    thousand.push_back(std::string(words[i % 10]) + words[i / 10 % 10] + words[i / 100 % 10]);
  check.check("打开计算机", thousand); // reads the new phrases once
  start = Clock::now();
  check.check("打开记事本", thousand);
  double large = ms(Clock::now() - start);
  std::printf("phrase checker: reading the pronunciations %.0f ms, %ld MB resident; one check against %zu phrases"
              " %.0f ms the first time, %.1f ms after; against 1,000 phrases %.1f ms\n\n",
              load, (after - before) / 1024, library.size(), first, again, large);
}

} // namespace

// Arguments: "zh" or "en" to measure one language only, then the phrases to say (default: all);
// "checker" for the checker's costs only.
int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const std::string only = argc > 1 ? argv[1] : "";
  const std::vector<std::string> said(argv + std::min(argc, 2), argv + argc);
  auto library = testing_support::libraryPhrases(ORVANTA_SOURCE_DIR "/resources/命令库种子.tsv");
  const std::vector<Speaker> mandarin = {
      {"cmn-latn-pinyin", 160, 50},    {"cmn-latn-pinyin", 200, 30},    {"cmn-latn-pinyin", 130, 70},
      {"cmn-latn-pinyin+f3", 180, 60}, {"cmn-latn-pinyin+m3", 150, 40}, {"cmn-latn-pinyin", 230, 80}};
  const std::vector<Speaker> english = {{"en-us", 160, 50}, {"en+f3", 200, 70}, {"en+m3", 130, 30},
                                        {"en-gb", 170, 50}};
  if (only.empty() || only == "checker") checkerFigures(library);
  const auto& zhChatter = testing_support::chineseChatter();
  const auto& enChatter = testing_support::englishChatter();
  if (only.empty() || only == "zh")
    measure("Chinese library", kChinese, library, said, {zhChatter[0], zhChatter[3], zhChatter[5]}, mandarin);
  if (only.empty() || only == "en")
    measure("English commands", kEnglish, testing_support::englishCommands(), said,
            {enChatter[1], enChatter[3], enChatter[5]}, english);
  return 0;
}
