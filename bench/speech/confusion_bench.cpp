// Which phrases are heard as which: every phrase of the shipped Chinese library and of the
// English command set, spoken by espeak-ng in several voices, each at several rates, decoded
// against its whole list. Prints the accuracy and the confused pairs, each marked consistent
// (heard for one another by two voices or more, or each heard as the other: a property of the
// pair) or one-off (one voice, one way), with whether the phrase checker flags it; then the
// checker's recall on each kind and the pairs it flags that were never confused. Voices marked
// held out are not among those the checker was tuned on; for the Chinese library the same is
// measured on the held-out voices alone, for the pronunciations alone and with the phrases
// also heard (said in tuned voices and decoded), with the cost of the editor's check.
//
// Each rendering is decoded as in a running session that keeps the speaker's cepstral mean:
// the decoder has heard the same voice say a few sentences, and starts every rendering from
// the mean reached there, so that no rendering depends on the one before it.

#include "speech/hearing/listening_check.h"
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

// Which voices heard one phrase of a pair for the other, and how often in each direction.
struct Sightings {
  int count[2] = {}; // first heard as second, second heard as first
  std::set<std::string> voices;
  void add(bool saidFirst, const std::string& voice) {
    ++count[saidFirst ? 0 : 1];
    voices.insert(voice);
  }
  // A property of the pair, not of one voice: heard for one another by two voices or more, or
  // each heard as the other.
  bool consistent() const { return voices.size() >= 2 || (count[0] > 0 && count[1] > 0); }
};

// How often one phrase of a pair was heard for the other, in either direction, by all voices
// and by the held-out ones.
struct PairConfusion {
  Sightings all, heldOut;
  int accepted = 0; // of them, confident enough to act on
  std::set<std::string> renderings;
  bool consistent() const { return all.consistent(); }
  bool heldOutConsistent() const { return heldOut.consistent(); }
  bool heldOutConfused() const { return !heldOut.voices.empty(); }
};

using PairKey = std::pair<std::string, std::string>; // in the order of the phrase list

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

// A decoder whose cepstral normalization has settled on the speaker: it has heard the warm-up
// live, and every recording it is given after a restart of its normalization starts from there,
// as in a session that keeps the mean reached before.
std::unique_ptr<PhraseDecoder> settledDecoder(int language, const std::vector<std::string>& phrases,
                                              const std::vector<int16_t>& warmUp, std::string* error) {
  auto decoder = PhraseDecoder::create({}, language, error);
  if (!decoder) return nullptr;
  decoder->setPhrases(phrases);
  for (std::size_t at = 0; at < warmUp.size(); at += 320)
    decoder->feed(warmUp.data() + at, std::min<std::size_t>(320, warmUp.size() - at));
  decoder->finish();
  decoder->decoder().startNormalizationAt(decoder->decoder().normalization());
  return decoder;
}

struct Voice {
  std::string voice;
  int pitch;
  std::vector<int> rates;
  bool heldOut; // not among the voices the checker was tuned on
};

std::string recall(int found, int all) {
  char text[64];
  std::snprintf(text, sizeof text, "%d of %d (%.0f %%)", found, all, all ? 100.0 * found / all : 0.0);
  return text;
}

void hearingFigures(const std::vector<std::string>& phrases, const std::map<PairKey, PairConfusion>& confusions,
                    const std::vector<Voice>& voices);

// Says each phrase of `said` (all of the list when empty) in every voice at every rate (the
// held-out voices only when `heldOutOnly`) and decodes it against the list.
void measure(const char* title, int language, const std::vector<std::string>& phrases, std::vector<std::string> said,
             const std::vector<std::string>& warmUpSentences, const std::vector<Voice>& voices,
             bool heldOutOnly = false) {
  if (said.empty()) said = phrases;
  std::map<std::string, std::size_t> position;
  for (std::size_t i = 0; i < phrases.size(); ++i) position.emplace(phrases[i], i);
  std::map<PairKey, PairConfusion> confusions;
  int right = 0, acceptedRight = 0, all = 0, unheard = 0;
  for (const auto& voice : voices)
    for (int rate : voice.rates) {
      if (heldOutOnly && !voice.heldOut) continue;
      const Speaker speaker{voice.voice, rate, voice.pitch};
      std::string error;
      auto decoder = settledDecoder(language, phrases, warmUpAudio(warmUpSentences, speaker), &error);
      if (!decoder) {
        std::printf("%s: %s\n", title, error.c_str());
        return;
      }
      int speakerRight = 0;
      for (const auto& phrase : said) {
        auto audio = testing_support::padded(testing_support::speak(phrase, speaker));
        decoder->decoder().restartNormalization();
        Recognition heard = decoder->recognize(audio, false);
        ++all;
        if (heard.phrase == phrase) {
          ++right;
          ++speakerRight;
          acceptedRight += heard.accepted;
          continue;
        }
        if (heard.phrase.empty()) {
          ++unheard;
          continue;
        }
        const bool saidFirst = position[phrase] < position[heard.phrase];
        PairConfusion& c = confusions[saidFirst ? PairKey{phrase, heard.phrase} : PairKey{heard.phrase, phrase}];
        const std::string voiceName = voice.voice + " pitch " + std::to_string(voice.pitch);
        c.all.add(saidFirst, voiceName + (voice.heldOut ? " (held out)" : ""));
        c.accepted += heard.accepted;
        if (voice.heldOut) c.heldOut.add(saidFirst, voiceName);
        c.renderings.insert(nameOf(speaker));
      }
      std::printf("    %-40s%s decoded right %5.1f %%\n", nameOf(speaker).c_str(), voice.heldOut ? " held out" : "",
                  100.0 * speakerRight / said.size());
    }
  std::printf("%s: %d renderings, decoded right %.1f %%, accepted right %.1f %%, nothing heard %d\n", title, all,
              100.0 * right / all, 100.0 * acceptedRight / all, unheard);

  PhraseSoundCheck check(language == kChinese ? PinyinDictionary::kDefaultPath : "");
  std::vector<std::pair<PairKey, PairConfusion>> sorted(confusions.begin(), confusions.end());
  auto times = [](const PairConfusion& c) { return c.all.count[0] + c.all.count[1]; };
  std::stable_sort(sorted.begin(), sorted.end(), [&](const auto& a, const auto& b) {
    if (a.second.consistent() != b.second.consistent()) return a.second.consistent();
    return times(a.second) > times(b.second);
  });
  int consistent = 0, consistentFlagged = 0, oneOff = 0, oneOffFlagged = 0;
  std::printf("  pair: a -> b, b -> a (of them accepted), voices, renderings; phone distance, flagged\n");
  for (const auto& [pair, c] : sorted) {
    const bool flagged = check.tooAlike(pair.first, pair.second).has_value();
    (c.consistent() ? consistent : oneOff) += 1;
    (c.consistent() ? consistentFlagged : oneOffFlagged) += flagged;
    std::string renderings;
    for (const auto& r : c.renderings) renderings += (renderings.empty() ? "" : ", ") + r;
    std::printf("  %-9s %s / %s: %d, %d (%d), %zu, %zu; %.2f%s; %s\n", c.consistent() ? "CONSISTENT" : "one-off",
                pair.first.c_str(), pair.second.c_str(), c.all.count[0], c.all.count[1], c.accepted, c.all.voices.size(),
                c.renderings.size(), check.distance(pair.first, pair.second), flagged ? " flagged" : "",
                renderings.c_str());
  }
  auto closest = check.closestPairs(phrases, kTooCloseDistance);
  auto confused = [&](const PhrasePair& p) {
    return confusions.contains({p.first, p.second}) || confusions.contains({p.second, p.first});
  };
  const auto neverConfused = std::count_if(closest.begin(), closest.end(), [&](const auto& p) { return !confused(p); });
  std::printf("  recall on the consistent pairs (heard for one another by two voices or more, or both ways):"
              " flagged %s\n", recall(consistentFlagged, consistent).c_str());
  std::printf("  recall on the one-off pairs (one voice, one way): flagged %s\n",
              recall(oneOffFlagged, oneOff).c_str());
  std::printf("  pairs the checker flags in the list: %zu, never confused %td:", closest.size(), neverConfused);
  for (const auto& p : closest) std::printf(" %s/%s %.2f;", p.first.c_str(), p.second.c_str(), p.distance);
  std::printf("\n\n");
  if (language == kChinese) hearingFigures(phrases, confusions, voices);
}

// A pair heard for one another when the checker said the phrases in one tuned voice.
struct Heard {
  PairKey pair;
  bool accepted;
  std::size_t rendering; // index into the tuned renderings
  std::string said;
};

// The checker's recall on the pairs the held-out voices confuse and its flags that they never
// confuse: by the pronunciations alone, then with the pairs heard by sets of tuned renderings
// (a pair is flagged when either phrase was heard as the other: the library form).
void hearingFigures(const std::vector<std::string>& phrases, const std::map<PairKey, PairConfusion>& confusions,
                    const std::vector<Voice>& voices) {
  std::map<std::string, std::size_t> position;
  for (std::size_t i = 0; i < phrases.size(); ++i) position.emplace(phrases[i], i);
  auto keyOf = [&](const std::string& a, const std::string& b) {
    return position[a] < position[b] ? PairKey{a, b} : PairKey{b, a};
  };
  std::vector<HearingVoice> tuned;
  for (const auto& voice : voices)
    if (!voice.heldOut)
      for (int rate : voice.rates) tuned.push_back({voice.voice, voice.pitch, rate});
  std::vector<Heard> heard;
  for (std::size_t r = 0; r < tuned.size(); ++r) {
    PhraseHearing hearing({tuned[r]});
    if (!hearing.ready()) {
      std::printf("hearing: espeak-ng or the acoustic model is missing\n");
      return;
    }
    for (const auto& phrase : phrases)
      for (const auto& recognition : hearing.hear(phrase, phrases))
        if (!recognition.phrase.empty() && recognition.phrase != phrase)
          heard.push_back({keyOf(phrase, recognition.phrase), recognition.accepted, r, phrase});
  }
  PhraseSoundCheck sounds;
  std::set<PairKey> byDistance;
  for (const auto& p : sounds.closestPairs(phrases)) byDistance.insert(keyOf(p.first, p.second));

  auto report = [&](const std::string& name, const std::set<PairKey>& flagged) {
    int consistent = 0, consistentFlagged = 0, oneOff = 0, oneOffFlagged = 0;
    std::string missed;
    for (const auto& [pair, c] : confusions) {
      if (!c.heldOutConfused()) continue;
      const bool found = flagged.contains(pair);
      (c.heldOutConsistent() ? consistent : oneOff) += 1;
      (c.heldOutConsistent() ? consistentFlagged : oneOffFlagged) += found;
      if (c.heldOutConsistent() && !found) missed += " " + pair.first + "/" + pair.second;
    }
    const auto falseFlags = std::count_if(flagged.begin(), flagged.end(), [&](const PairKey& p) {
      auto c = confusions.find(p);
      return c == confusions.end() || !c->second.heldOutConfused();
    });
    std::printf("  %-44s held-out consistent %s, one-off %s; flagged %zu, never confused by held-out voices %td;"
                " consistent missed:%s\n", name.c_str(), recall(consistentFlagged, consistent).c_str(),
                recall(oneOffFlagged, oneOff).c_str(), flagged.size(), falseFlags, missed.c_str());
  };
  std::printf("Chinese library, checker on the held-out voices' confusions:\n");
  report("pronunciations alone", byDistance);
  auto withHeard = [&](const std::set<std::size_t>& renderings, bool acceptedOnly) {
    std::set<PairKey> flagged = byDistance;
    for (const auto& h : heard)
      if (renderings.contains(h.rendering) && (h.accepted || !acceptedOnly)) flagged.insert(h.pair);
    return flagged;
  };
  auto nameOfSet = [&](const std::set<std::size_t>& renderings) {
    std::string name;
    for (auto r : renderings)
      name += (name.empty() ? "" : ", ") + tuned[r].voice + " p" + std::to_string(tuned[r].pitch) + " " +
              std::to_string(tuned[r].wordsPerMinute);
    return name;
  };
  // Each tuned rendering alone, all of them, and all counting only the sayings confident enough
  // to act on; then the checker itself, its voices sharing one decoder.
  std::set<std::size_t> all;
  for (std::size_t r = 0; r < tuned.size(); ++r) {
    report("heard by " + nameOfSet({r}), withHeard({r}, false));
    all.insert(r);
  }
  report("heard by all tuned renderings", withHeard(all, false));
  report("heard by all tuned renderings, accepted only", withHeard(all, true));
  std::set<PairKey> byChecker = byDistance;
  ListeningCheck listening;
  for (const auto& p : listening.heardPairs(phrases)) byChecker.insert(keyOf(p.first, p.second));
  report("the listening checker (library form)", byChecker);
  // For the editor: where the phrase said stands among the heard phrase's closest by distance
  // (a new phrase has the closest of those in use said back to it).
  std::printf("  pairs heard by a tuned rendering (said -> heard: rank of said among heard's closest, renderings):\n");
  std::map<std::pair<std::string, std::string>, std::set<std::size_t>> byDirection;
  for (const auto& h : heard)
    byDirection[{h.said, h.said == h.pair.first ? h.pair.second : h.pair.first}].insert(h.rendering);
  for (const auto& [direction, renderings] : byDirection) {
    const auto& [said, as] = direction;
    const double d = sounds.distance(said, as);
    const auto rank = std::count_if(phrases.begin(), phrases.end(), [&](const std::string& p) {
      return p != as && sounds.distance(as, p) < d;
    }) + 1;
    auto c = confusions.find(keyOf(said, as));
    std::printf("    %s -> %s: rank %td, distance %.2f, %s; %s\n", said.c_str(), as.c_str(), rank, d,
                nameOfSet(renderings).c_str(),
                c == confusions.end() || !c->second.heldOutConfused() ? "never confused by held-out voices"
                : c->second.heldOutConsistent()                         ? "held-out consistent"
                                                                         : "held-out one-off");
  }
  std::printf("\n");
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
              " %.0f ms the first time, %.1f ms after; against 1,000 phrases %.1f ms\n",
              load, (after - before) / 1024, library.size(), first, again, large);

  // The editor's check, which also hears the phrases: everything is loaded at the first check.
  before = residentKilobytes();
  start = Clock::now();
  auto checker = createPhraseChecker();
  checker->check("打开计算机", library);
  first = ms(Clock::now() - start);
  after = residentKilobytes();
  std::printf("listening checker (%zu voices): first check against %zu phrases %.0f ms,"
              " %ld MB resident;", defaultHearingVoices().size(), library.size(), first,
              (after - before) / 1024);
  for (const char* phrase : {"打开记事本", "打开浏览器", "进入待机", "关闭窗口"}) {
    auto inUse = library;
    std::erase(inUse, phrase);
    start = Clock::now();
    checker->check(phrase, inUse);
    std::printf(" %s %.0f ms;", phrase, ms(Clock::now() - start));
  }
  checker->release();
  std::printf(" after release %ld MB resident\n", (residentKilobytes() - before) / 1024);

  // Where a check's time goes: the grammar of the phrases in use, and each saying heard.
  PhraseHearing hearing;
  hearing.hear("打开记事本", library);
  auto withNew = library;
  withNew.push_back("打开计算机");
  start = Clock::now();
  hearing.hear("打开计算机", withNew);
  const double grammarAndSaying = ms(Clock::now() - start);
  start = Clock::now();
  hearing.hear("打开计算机", withNew);
  const double saying = ms(Clock::now() - start);
  std::printf("  one phrase heard in %zu voices: %.0f ms, with the new grammar %.0f ms\n\n",
              defaultHearingVoices().size(), saying, grammarAndSaying);
}

} // namespace

// Arguments: "zh" or "en" to measure one language only, then the phrases to say (default: all);
// "heldout" for the Chinese library in the held-out voices only; "checker" for the checker's
// costs only.
int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const std::string only = argc > 1 ? argv[1] : "";
  const std::vector<std::string> said(argv + std::min(argc, 2), argv + argc);
  auto library = testing_support::libraryPhrases();
  const std::vector<int> rates = {140, 200};
  const std::vector<Voice> mandarin = {
      {"cmn-latn-pinyin", 50, rates, false},     {"cmn-latn-pinyin", 80, rates, false},
      {"cmn-latn-pinyin+f3", 60, rates, false},  {"cmn-latn-pinyin+m3", 40, rates, false},
      {"cmn-latn-pinyin+f1", 50, rates, true},   {"cmn-latn-pinyin+f2", 50, rates, true},
      {"cmn-latn-pinyin+f4", 50, rates, true},   {"cmn-latn-pinyin+m1", 50, rates, true},
      {"cmn-latn-pinyin+m7", 50, rates, true},   {"cmn-latn-pinyin+klatt", 50, rates, true}};
  const std::vector<Voice> english = {{"en-us", 50, rates, false}, {"en+f3", 70, rates, false},
                                      {"en+m3", 30, rates, false}, {"en-gb", 50, rates, false}};
  if (only.empty() || only == "checker") checkerFigures(library);
  const auto& zhChatter = testing_support::chineseChatter();
  const auto& enChatter = testing_support::englishChatter();
  if (only.empty() || only == "zh" || only == "heldout")
    measure("Chinese library", kChinese, library, said, {zhChatter[0], zhChatter[3], zhChatter[5]}, mandarin,
            only == "heldout");
  if (only.empty() || only == "en")
    measure("English commands", kEnglish, testing_support::englishCommands(), said,
            {enChatter[1], enChatter[3], enChatter[5]}, english);
  return 0;
}
