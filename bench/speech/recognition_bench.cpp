// Recognition figures: accuracy and false accepts on spoken command sets, real-time factor of
// decoding with rejection, end of speech -> result latency, and what speaker training gains.
// Targets: accepted right >= 97 %, false accepts on short talk <= 3 % and on chatter 0 %, latency p95
// <= 150 ms, RTF <= 0.05.
// "recognition_bench live" prints the live figures (latency, phrases cut, talk accepted) alone,
// "recognition_bench channels [part of a name]" the figures on poor microphones and lines (all, or
// those whose names hold the part), "recognition_bench chinese" and "recognition_bench english" one
// language's clean figures.

#include "speech/recognition/phrase_decoder.h"
#include "speech/recognizer.h"
#include "speech/recognition/speaker_training.h"
#include "tests/speech/poor_channels.h"
#include "tests/speech/spoken_audio.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>

namespace {

using namespace speech;
using testing_support::Speaker;
using Clock = std::chrono::steady_clock;

// What was said: a command of the list, a sentence of chatter or a short remark that is no
// command. `half` splits each kind in two for tuning the threshold on one and checking it on
// the other.
enum class Kind { Command, Chatter, ShortTalk };

struct Utterance {
  std::string said;
  Kind kind;
  int half;
  std::vector<int16_t> audio;
  std::string speaker; // "en+f3 200 wpm pitch 70"; empty for a human recording
};

struct Trial {
  const Utterance* utterance;
  Recognition result;
};

std::vector<Utterance> spoken(const std::vector<std::string>& texts, Kind kind,
                              const std::vector<Speaker>& speakers, double noiseDb = 0) {
  std::vector<Utterance> out;
  for (const auto& speaker : speakers)
    for (std::size_t i = 0; i < texts.size(); ++i) {
      auto audio = testing_support::padded(testing_support::speak(testing_support::saidRight(texts[i], speaker), speaker));
      if (noiseDb > 0) audio = testing_support::withNoise(audio, noiseDb);
      std::string name = speaker.voice + " " + std::to_string(speaker.rate) + " wpm pitch " + std::to_string(speaker.pitch);
      out.push_back({texts[i], kind, static_cast<int>(i % 2), std::move(audio), std::move(name)});
    }
  return out;
}

std::string confidence(const Recognition& r) {
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", r.confidence);
  return text;
}

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double cpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Rates {
  double accuracy = 0;   // commands recognized right and accepted, of all commands
  double chatter = 0;    // sentences of chatter accepted, of all of them
  double shortTalk = 0;  // short remarks accepted
  double falseAccepts = 0; // all non-command speech accepted
};

// Rates at a threshold over the trials of one half (0, 1) or both (-1).
Rates ratesAt(const std::vector<Trial>& trials, double threshold, int half) {
  int counts[3] = {}, accepted[3] = {};
  for (const auto& t : trials) {
    if (half >= 0 && t.utterance->half != half) continue;
    int k = static_cast<int>(t.utterance->kind);
    ++counts[k];
    bool taken = !t.result.phrase.empty() && t.result.confidence >= threshold;
    if (t.utterance->kind == Kind::Command) taken = taken && t.result.phrase == t.utterance->said;
    accepted[k] += taken;
  }
  auto share = [](int part, int all) { return all ? static_cast<double>(part) / all : 0.0; };
  return {share(accepted[0], counts[0]), share(accepted[1], counts[1]),
          share(accepted[2], counts[2]), share(accepted[1] + accepted[2], counts[1] + counts[2])};
}

// The threshold with the best accuracy whose false accepts stay within the targets on that half.
double tunedThreshold(const std::vector<Trial>& trials, int half) {
  double best = 1.0, bestAccuracy = -1;
  for (int step = 0; step <= 100; ++step) {
    double threshold = step / 100.0;
    auto r = ratesAt(trials, threshold, half);
    if (r.shortTalk <= 0.03 && r.chatter == 0 && r.accuracy > bestAccuracy) {
      best = threshold;
      bestAccuracy = r.accuracy;
    }
  }
  return best;
}

void report(const char* name, PhraseDecoder& decoder, const std::vector<Utterance>& set,
            double& audioSeconds, double& cpu) {
  std::vector<Trial> trials;
  for (const auto& u : set) {
    double start = cpuSeconds();
    trials.push_back({&u, decoder.recognize(u.audio, false)});
    cpu += cpuSeconds() - start;
    audioSeconds += static_cast<double>(u.audio.size()) / kRecognizerRate;
  }
  auto line = [](const char* label, const Rates& r) {
    std::printf("  %-28s accuracy %5.1f %%  false accepts %4.1f %% (chatter %4.1f %%, short talk %4.1f %%)\n",
                label, 100 * r.accuracy, 100 * r.falseAccepts, 100 * r.chatter, 100 * r.shortTalk);
  };
  std::printf("%s\n", name);
  line("decoded right, no rejection", ratesAt(trials, 0.0, -1));
  line("default threshold 0.5", ratesAt(trials, kDefaultRejectionThreshold, -1));
  struct SpeakerCounts {
    int right = 0, all = 0;
    std::string missed; // the commands not accepted right, and what was heard
  };
  std::map<std::string, SpeakerCounts> bySpeaker;
  for (const auto& t : trials) {
    if (t.utterance->kind != Kind::Command) continue;
    auto& counts = bySpeaker[t.utterance->speaker];
    const bool right = t.result.accepted && t.result.phrase == t.utterance->said;
    counts.right += right;
    ++counts.all;
    if (!right)
      counts.missed += " " + t.utterance->said + " -> " + (t.result.phrase.empty() ? "?" : t.result.phrase) +
                       (t.result.accepted ? "" : " (rejected " + confidence(t.result) + ")") + ";";
  }
  for (const auto& [speaker, counts] : bySpeaker)
    std::printf("    %-36s accuracy %5.1f %%;%s\n", speaker.c_str(), 100.0 * counts.right / counts.all,
                counts.missed.c_str());
  std::string remarks;
  for (const auto& t : trials)
    if (t.utterance->kind != Kind::Command && t.result.accepted)
      remarks += " " + t.utterance->said + " -> " + t.result.phrase + " " + confidence(t.result) + ";";
  if (!remarks.empty()) std::printf("    non-commands accepted:%s\n", remarks.c_str());
  for (int half = 0; half < 2; ++half) {
    double threshold = tunedThreshold(trials, half);
    char label[64];
    std::snprintf(label, sizeof label, "tuned on half %d: %.2f", half, threshold);
    line(label, ratesAt(trials, threshold, half));
    line("  checked on the other half", ratesAt(trials, threshold, 1 - half));
  }
}

const std::vector<Speaker> kMandarinVoices = {{"cmn-latn-pinyin", 160, 50}, {"cmn-latn-pinyin", 200, 30},
                                               {"cmn-latn-pinyin", 130, 70}};
const std::vector<Speaker> kEnglishVoices = {{"en-us", 160, 50}, {"en+f3", 200, 70}, {"en+m3", 130, 30}};

// Commands, chatter and short talk in the three voices of a language.
std::vector<Utterance> spokenSet(const std::vector<std::string>& commands, const std::vector<std::string>& chatter,
                                 const std::vector<std::string>& shortTalk, const std::vector<Speaker>& voices) {
  auto set = spoken(commands, Kind::Command, voices);
  for (auto [texts, kind] : {std::pair{&chatter, Kind::Chatter}, std::pair{&shortTalk, Kind::ShortTalk}}) {
    auto more = spoken(*texts, kind, voices);
    set.insert(set.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
  }
  return set;
}

std::vector<Utterance> chineseSet() {
  return spokenSet(testing_support::libraryPhrases(), testing_support::chineseChatter(),
                   testing_support::chineseShortTalk(), kMandarinVoices);
}

// With five human readings as chatter.
std::vector<Utterance> englishSet() {
  auto set = spokenSet(testing_support::englishCommands(), testing_support::englishChatter(),
                       testing_support::englishShortTalk(), kEnglishVoices);
  int reading = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/usr/share/pocketsphinx/test/data/librivox"))
    if (entry.path().extension() == ".wav")
      set.push_back({"", Kind::Chatter, reading++ % 2, *readRecording(entry.path())});
  return set;
}

void chineseFigures(double& audio, double& cpu) {
  std::string error;
  auto chinese = PhraseDecoder::create({}, speech::kChinese, &error);
  chinese->setPhrases(testing_support::libraryPhrases());
  report("Chinese library commands (99 x 3 voices), chatter (10 x 3), short talk (40 x 3)", *chinese, chineseSet(),
         audio, cpu);
  report("Chinese library commands, 15 dB white noise", *chinese,
         spoken(testing_support::libraryPhrases(), Kind::Command, {kMandarinVoices[0]}, 15), audio, cpu);
}

void englishFigures(double& audio, double& cpu) {
  std::string error;
  auto en = PhraseDecoder::create({}, speech::kEnglish, &error);
  en->setPhrases(testing_support::englishCommands());
  report("English commands (40 x 3 voices), chatter (10 x 3 and 5 human readings), short talk (40 x 3)", *en,
         englishSet(), audio, cpu);
}

void accuracyFigures() {
  double audio = 0, cpu = 0;
  chineseFigures(audio, cpu);
  englishFigures(audio, cpu);
  double load[3] = {};
  getloadavg(load, 3);
  std::printf("decoding real-time factor, rejection pass included: %.3f CPU seconds per second of audio"
              " (load average %.1f %.1f %.1f)\n\n", cpu / audio, load[0], load[1], load[2]);
}

// A language's command list and its spoken set.
struct LanguageSet {
  const char* name;
  int language;
  std::vector<std::string> commands;
  std::vector<Utterance> said;
};

std::vector<LanguageSet> languageSets() {
  std::vector<LanguageSet> sets;
  sets.push_back({"Chinese library", speech::kChinese, testing_support::libraryPhrases(), chineseSet()});
  sets.push_back({"English commands", speech::kEnglish, testing_support::englishCommands(), englishSet()});
  return sets;
}

// The command sets as poor microphones and lines deliver them, at the default threshold:
// commands accepted right, and where the others were lost (heard as another phrase, or heard
// right and rejected); chatter and short talk accepted.
void channelFigures(const std::string& only = "") {
  std::vector<testing_support::PoorChannel> channels;
  for (const auto& channel : testing_support::poorChannels())
    if (channel.name.find(only) != std::string::npos) channels.push_back(channel);
  if (only.empty()) channels.insert(channels.begin(), {"clean", [](const auto& s) { return s; }});
  for (const auto& language : languageSets()) {
    std::string error;
    auto decoder = PhraseDecoder::create({}, language.language, &error);
    decoder->setPhrases(language.commands);
    std::printf("%s, poor channels (commands x 3 voices; chatter and short talk)\n", language.name);
    for (const auto& channel : channels) {
      int commands = 0, right = 0, wrong = 0, rejected = 0, talk[2] = {}, talkAccepted[2] = {};
      for (const auto& u : language.said) {
        auto result = decoder->recognize(channel.apply(u.audio), false);
        if (u.kind == Kind::Command) {
          ++commands;
          right += result.accepted && result.phrase == u.said;
          wrong += result.phrase != u.said;
          rejected += !result.accepted && result.phrase == u.said;
        } else {
          int k = u.kind == Kind::Chatter ? 0 : 1;
          ++talk[k];
          talkAccepted[k] += result.accepted;
        }
      }
      std::printf("  %-30s accepted right %5.1f %% (lost: %2d heard wrong, %2d rejected); false accepts:"
                  " chatter %4.1f %%, short talk %4.1f %%\n", channel.name.c_str(), 100.0 * right / commands, wrong,
                  rejected, 100.0 * talkAccepted[0] / talk[0], 100.0 * talkAccepted[1] / talk[1]);
      std::fflush(stdout);
    }
  }
  std::printf("\n");
}

// Live decoding as a microphone delivers audio, in 20 ms pieces with a quiet line's noise:
// end of speech -> result for commands, commands heard right as one utterance (not cut at a
// pause), and non-command speech accepted.
void liveFigures(const char* name, int language, const std::vector<std::string>& commands,
                 const std::vector<std::string>& talk, const Speaker& speaker) {
  std::string error;
  auto decoder = PhraseDecoder::create({}, language, &error);
  decoder->setPhrases(commands);
  std::vector<double> latencies;
  int right = 0, cut = 0, talkAccepted = 0;
  auto hear = [&](const Utterance& u) {
    // Where speech ends: the last sample above the noise floor.
    std::size_t end = u.audio.size();
    while (end > 0 && std::abs(u.audio[end - 1]) < 300) --end;
    auto audio = testing_support::withNoise(u.audio, 40);
    audio.resize(audio.size() + 16000, 0);
    audio = testing_support::withNoise(audio, 60);
    decoder->reset();
    std::vector<Recognition> decisions;
    for (std::size_t at = 0; at < audio.size(); at += 320) {
      auto start = Clock::now();
      auto result = decoder->feed(audio.data() + at, std::min<std::size_t>(320, audio.size() - at));
      if (!result) continue;
      if (u.kind == Kind::Command && decisions.empty() && at + 320 >= end)
        latencies.push_back((at + 320.0 - end) / 16.0 + seconds(Clock::now() - start) * 1000);
      decisions.push_back(*result);
    }
    if (auto last = decoder->finish()) decisions.push_back(*last);
    return decisions;
  };
  auto commandSet = spoken(commands, Kind::Command, {speaker});
  std::string missed; // the commands not accepted right, and what was made of them
  for (const auto& u : commandSet) {
    auto decisions = hear(u);
    const bool wasRight = decisions.size() == 1 && decisions[0].accepted && decisions[0].phrase == u.said;
    right += wasRight;
    cut += decisions.size() > 1;
    if (wasRight) continue;
    missed += " " + u.said + " ->";
    if (decisions.empty()) missed += " nothing";
    for (const auto& d : decisions)
      missed += " " + (d.phrase.empty() ? "?" : d.phrase) + (d.accepted ? "" : " (rejected " + confidence(d) + ")");
    missed += ";";
  }
  auto talkSet = spoken(talk, Kind::Chatter, {speaker});
  std::string taken; // the talk acted on, and what it was taken for
  for (const auto& u : talkSet) {
    auto decisions = hear(u);
    const bool acted = std::any_of(decisions.begin(), decisions.end(), [](const Recognition& r) { return r.accepted; });
    talkAccepted += acted;
    if (!acted) continue;
    taken += " " + u.said + " ->";
    for (const auto& d : decisions)
      if (d.accepted) taken += " " + d.phrase + " " + confidence(d);
    taken += ";";
  }
  std::sort(latencies.begin(), latencies.end());
  if (latencies.empty()) return;
  std::printf("live, %s (%s %d wpm): end of speech -> result p50 %.0f ms, p95 %.0f ms (%zu); commands right"
              " %.1f %%, cut in two %d; talk accepted %.1f %% of %zu\n", name, speaker.voice.c_str(), speaker.rate,
              latencies[latencies.size() / 2], latencies[latencies.size() * 95 / 100], latencies.size(),
              100.0 * right / commandSet.size(), cut, 100.0 * talkAccepted / talkSet.size(), talkSet.size());
  if (!missed.empty()) std::printf("  not accepted right:%s\n", missed.c_str());
  if (!taken.empty()) std::printf("  talk acted on:%s\n", taken.c_str());
}

void latencyFigures() {
  std::vector<std::string> zhTalk = testing_support::chineseChatter();
  zhTalk.insert(zhTalk.end(), testing_support::chineseShortTalk().begin(), testing_support::chineseShortTalk().end());
  std::vector<std::string> enTalk = testing_support::englishChatter();
  enTalk.insert(enTalk.end(), testing_support::englishShortTalk().begin(), testing_support::englishShortTalk().end());
  liveFigures("English commands", speech::kEnglish, testing_support::englishCommands(), enTalk, {"en-us", 160, 50});
  // A high voice: what it says is heard a second time at another warp when rejected.
  liveFigures("English commands", speech::kEnglish, testing_support::englishCommands(), enTalk, {"en+f3", 200, 70});
  liveFigures("Chinese library", speech::kChinese, testing_support::libraryPhrases(), zhTalk, testing_support::kMandarin);
  liveFigures("Chinese library", speech::kChinese, testing_support::libraryPhrases(), zhTalk, {"cmn-latn-pinyin", 200, 30});
  std::printf("\n");
}

void trainingFigures() {
  const auto& phrases = testing_support::englishCommands();
  const Speaker takes[] = {{"en+f4", 230, 95}, {"en+f4", 240, 99}, {"en+f4", 220, 90}};
  std::vector<TrainingRecording> recordings;
  for (const auto& p : phrases) recordings.push_back({p, testing_support::padded(testing_support::speak(p, takes[0]))});
  std::string error;
  auto profile = trainSpeaker(recordings, phrases, speech::kEnglish, {}, &error);
  testing_support::TempFolder folder;
  saveSpeakerProfile(folder.path(), *profile);
  RecognizerSettings adapted;
  adapted.profileFolder = folder.path();
  auto before = PhraseDecoder::create({}, speech::kEnglish, &error);
  auto after = PhraseDecoder::create(adapted, speech::kEnglish, &error);
  before->setPhrases(phrases);
  after->setPhrases(phrases);
  int b = 0, a = 0, all = 0;
  for (int t = 1; t < 3; ++t)
    for (const auto& p : phrases) {
      auto audio = testing_support::withNoise(testing_support::padded(testing_support::speak(p, takes[t])), 25);
      auto rb = before->recognize(audio, false), ra = after->recognize(audio, false);
      b += rb.accepted && rb.phrase == p;
      a += ra.accepted && ra.phrase == p;
      ++all;
    }
  std::printf("training on one take per phrase (en+f4, pitch 95, 230 wpm), warp %.2f: held-back takes %.1f %% -> %.1f %%\n\n",
              profile->warp, 100.0 * b / all, 100.0 * a / all);
}

// Each command set decoded at every candidate warp of speaker training, untrained: commands
// accepted right and their mean confidence per voice, and the non-command speech accepted.
void warpFigures() {
  for (const auto& language : languageSets()) {
    std::printf("%s at each warp: per voice accepted right %% (mean confidence); false accepts\n", language.name);
    for (double warp : candidateWarps()) {
      RecognizerSettings settings;
      settings.decoder.warp = warp;
      std::string error;
      auto decoder = PhraseDecoder::create(settings, language.language, &error);
      decoder->setPhrases(language.commands);
      std::map<std::string, std::pair<int, int>> right; // per voice: right, all
      std::map<std::string, double> confidence;
      int talk[2] = {}, talkAccepted[2] = {};
      for (const auto& u : language.said) {
        auto result = decoder->recognize(u.audio, false);
        if (u.kind == Kind::Command) {
          auto& [r, all] = right[u.speaker];
          r += result.accepted && result.phrase == u.said;
          ++all;
          confidence[u.speaker] += result.confidence;
        } else {
          int k = u.kind == Kind::Chatter ? 0 : 1;
          ++talk[k];
          talkAccepted[k] += result.accepted;
        }
      }
      std::printf("  warp %.2f:", warp);
      for (const auto& [speaker, counts] : right)
        std::printf("  %s %5.1f %% (%.2f)", speaker.c_str(), 100.0 * counts.first / counts.second,
                    confidence[speaker] / counts.second);
      std::printf(";  chatter %4.1f %%, short talk %4.1f %%\n", 100.0 * talkAccepted[0] / talk[0],
                  100.0 * talkAccepted[1] / talk[1]);
      std::fflush(stdout);
    }
  }
  std::printf("\n");
}

PhraseDecoder& decoderAt(std::unique_ptr<PhraseDecoder>& decoder, double warp, const LanguageSet& language) {
  RecognizerSettings settings;
  settings.decoder.warp = warp;
  std::string error;
  decoder = PhraseDecoder::create(settings, language.language, &error);
  decoder->setPhrases(language.commands);
  return *decoder;
}

// What one voice's utterances gave: commands accepted right, chatter and short talk accepted.
struct VoiceTally {
  int commands = 0, right = 0, talk[2] = {}, talkAccepted[2] = {};
  void add(const Utterance& u, const Recognition& r) {
    if (u.kind == Kind::Command) {
      ++commands;
      right += r.accepted && r.phrase == u.said;
    } else {
      int k = u.kind == Kind::Chatter ? 0 : 1;
      ++talk[k];
      talkAccepted[k] += r.accepted;
    }
  }
  std::string text() const {
    char line[96];
    std::snprintf(line, sizeof line, "right %5.1f %%, chatter %4.1f %%, short talk %4.1f %%", 100.0 * right / commands,
                  100.0 * talkAccepted[0] / talk[0], 100.0 * talkAccepted[1] / talk[1]);
    return line;
  }
};

// A warp learned while listening, for a speaker without a trained one: each voice's first
// accepted commands (taken for what was heard) are tried at every candidate warp, and the best,
// as training chooses it, is taken when it raises their mean confidenceScore by more than the
// margin; the voice's whole set is then heard again at it. Printed per voice: the best warp and
// the score it adds, the warp learned, and the figures before -> after. (Measured when the best
// was the highest score among those recognising as many as 1.0: the high voice en+f3 gained
// +0.14 at 1.14, the three Mandarin voices +0.22 to +0.57 at 0.82 to 0.86, where short talk
// false accepts rose from 5.0 to 7.5 %: no margin adapted the one and left the others. Chosen
// as training chooses now, every voice's best is 1.0 but en-us's, 1.06 at +0.07.)
void adaptationFigures() {
  constexpr double kKept = 0.5; // confidence of the commands kept
  constexpr std::size_t kCommandsKept = 10;
  constexpr double kMargin = 0.35;
  for (const auto& language : languageSets()) {
    std::unique_ptr<PhraseDecoder> unwarped, adapted;
    decoderAt(unwarped, 1.0, language);
    std::map<std::string, std::vector<const Utterance*>> byVoice;
    for (const auto& u : language.said)
      if (!u.speaker.empty()) byVoice[u.speaker].push_back(&u);
    std::printf("%s: the warp learned from each voice's first %zu commands accepted at confidence %.2f or more,"
                " margin %.2f; before -> after\n", language.name, kCommandsKept, kKept, kMargin);
    VoiceTally allBefore, allAfter;
    for (const auto& [voice, said] : byVoice) {
      VoiceTally before, after;
      std::vector<TrainingRecording> heard;
      for (const auto* u : said) {
        auto r = unwarped->recognize(u->audio, false);
        before.add(*u, r);
        allBefore.add(*u, r);
        if (u->kind == Kind::Command && r.accepted && r.confidence >= kKept && heard.size() < kCommandsKept)
          heard.push_back({r.phrase, u->audio});
      }
      std::string error;
      auto fits = fitsAtCandidateWarps(heard, language.commands, language.language, {}, &error);
      if (!fits) return;
      const auto best = bestFit(*fits);
      const auto one = *std::find_if(fits->begin(), fits->end(), [](const WarpFit& f) { return f.warp == 1.0; });
      const double gain = (best.score - one.score) / static_cast<double>(std::max<std::size_t>(heard.size(), 1));
      const bool learned = heard.size() == kCommandsKept && best.right >= one.right && gain > kMargin;
      auto& decoder = learned ? decoderAt(adapted, best.warp, language) : *unwarped;
      for (const auto* u : said) {
        auto r = decoder.recognize(u->audio, false);
        after.add(*u, r);
        allAfter.add(*u, r);
      }
      std::printf("  %-24s best %.2f (%+.2f), learned %.2f: %s -> %s\n", voice.c_str(), best.warp, gain,
                  learned ? best.warp : 1.0, before.text().c_str(), after.text().c_str());
      std::fflush(stdout);
    }
    std::printf("  %-24s %s -> %s\n", "all voices", allBefore.text().c_str(), allAfter.text().c_str());
  }
  std::printf("\n");
}

void BM_RecognizeCommand(benchmark::State& state) {
  std::string error;
  auto decoder = PhraseDecoder::create({}, speech::kChinese, &error);
  decoder->setPhrases(testing_support::libraryPhrases());
  auto audio = testing_support::padded(testing_support::speak("打开浏览器", testing_support::kMandarin));
  for (auto _ : state) benchmark::DoNotOptimize(decoder->recognize(audio, false));
  state.counters["audio_s"] = audio.size() / 16000.0;
}
BENCHMARK(BM_RecognizeCommand)->Unit(benchmark::kMillisecond);

void BM_SetTenThousandPhrases(benchmark::State& state) {
  std::string error;
  auto decoder = PhraseDecoder::create({}, speech::kEnglish, &error);
  std::vector<std::string> phrases;
  const char* words[] = {"red", "green", "blue", "open", "close", "window", "file", "music", "left", "right"};
  for (int i = 0; i < 10000; ++i)
    phrases.push_back(std::string(words[i % 10]) + " " + words[i / 10 % 10] + " " + words[i / 100 % 10] + " " + words[i / 1000]);
  for (auto _ : state) decoder->setPhrases(phrases);
}
BENCHMARK(BM_SetTenThousandPhrases)->Unit(benchmark::kMillisecond);

// A command recognized with its runner-up among the library's phrases and as many made-up
// Chinese ones again as the argument asks for.
void BM_RecognizeWithRunnerUp(benchmark::State& state) {
  std::string error;
  auto decoder = PhraseDecoder::create({}, speech::kChinese, &error);
  auto phrases = testing_support::libraryPhrases();
  const std::vector<std::string> syllables = {"打开", "关闭", "红色", "绿色", "文件", "音乐", "左边", "右边", "上面", "下面"};
  for (int i = 0; static_cast<int64_t>(phrases.size()) < 99 + state.range(0); ++i)
    phrases.push_back(syllables[i % 10] + syllables[i / 10 % 10] + syllables[i / 100 % 10] + syllables[i / 1000 % 10]);
  decoder->setPhrases(phrases);
  auto audio = testing_support::padded(testing_support::speak("打开终端", testing_support::kMandarin));
  for (auto _ : state) benchmark::DoNotOptimize(decoder->recognize(audio, true));
  state.counters["phrases"] = static_cast<double>(phrases.size());
}
BENCHMARK(BM_RecognizeWithRunnerUp)->Arg(0)->Arg(1000)->Arg(9901)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "live") { // the live figures alone
    latencyFigures();
    return 0;
  }
  if (argc > 1 && std::string(argv[1]) == "adapt") { // the warp learned while listening
    adaptationFigures();
    return 0;
  }
  if (argc > 1 && std::string(argv[1]) == "warps") { // each command set at each candidate warp
    warpFigures();
    return 0;
  }
  if (argc > 1 && std::string(argv[1]) == "training") { // what speaker training gains
    trainingFigures();
    return 0;
  }
  if (argc > 1 && (std::string(argv[1]) == "chinese" || std::string(argv[1]) == "english")) { // one clean set
    double audio = 0, cpu = 0;
    std::string(argv[1]) == "chinese" ? chineseFigures(audio, cpu) : englishFigures(audio, cpu);
    return 0;
  }
  if (argc > 1 && std::string(argv[1]) == "channels") { // the poor channels' figures alone, or those named
    channelFigures(argc > 2 ? argv[2] : "");
    return 0;
  }
  accuracyFigures();
  channelFigures();
  latencyFigures();
  trainingFigures();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
