// Recognition figures: accuracy and false accepts on spoken command sets, real-time factor of
// decoding with rejection, end of speech -> result latency, and what speaker training gains.
// Targets: accuracy >= 95 %, false accepts <= 5 %, latency p95 <= 250 ms, RTF <= 0.05.

#include "speech/recognition/phrase_decoder.h"
#include "speech/recognizer.h"
#include "speech/recognition/speaker_training.h"
#include "tests/speech/spoken_audio.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

using namespace speech;
using testing_support::Speaker;
using Clock = std::chrono::steady_clock;

struct Trial {
  bool command = false;
  std::string said;
  Recognition result;
};

struct Utterance {
  std::string said;
  bool command;
  std::vector<int16_t> audio;
};

std::vector<Utterance> spoken(const std::vector<std::string>& texts, bool command,
                              const std::vector<Speaker>& speakers, double noiseDb = 0) {
  std::vector<Utterance> out;
  for (const auto& speaker : speakers)
    for (const auto& text : texts) {
      auto audio = testing_support::padded(testing_support::speak(text, speaker));
      if (noiseDb > 0) audio = testing_support::withNoise(audio, noiseDb);
      out.push_back({text, command, std::move(audio)});
    }
  return out;
}

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void report(const char* name, PhraseDecoder& decoder, const std::vector<Utterance>& set,
            double& audioSeconds, double& cpuSeconds) {
  std::vector<Trial> trials;
  for (const auto& u : set) {
    auto start = Clock::now();
    trials.push_back({u.command, u.said, decoder.recognize(u.audio, false)});
    cpuSeconds += seconds(Clock::now() - start);
    audioSeconds += u.audio.size() / 16000.0;
  }
  std::printf("%s\n  threshold  accuracy  false-accepts\n", name);
  for (double threshold : {0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8}) {
    int commands = 0, right = 0, chatter = 0, falseAccepts = 0;
    for (const auto& t : trials) {
      bool accepted = t.result.confidence >= threshold && !t.result.phrase.empty();
      if (t.command) {
        ++commands;
        right += accepted && t.result.phrase == t.said;
      } else {
        ++chatter;
        falseAccepts += accepted;
      }
    }
    std::printf("  %9.1f  %7.1f %%  %s%.1f %%%s\n", threshold, commands ? 100.0 * right / commands : 0.0,
                chatter ? "" : "(", chatter ? 100.0 * falseAccepts / chatter : 0.0, chatter ? "" : " no chatter)");
  }
}

void accuracyFigures() {
  auto library = testing_support::libraryPhrases(ORVANTA_SOURCE_DIR "/resources/命令库种子.tsv");
  const std::vector<Speaker> mandarin = {{"cmn-latn-pinyin", 160, 50}, {"cmn-latn-pinyin", 200, 30},
                                         {"cmn-latn-pinyin", 130, 70}};
  const std::vector<Speaker> english = {{"en-us", 160, 50}, {"en+f3", 200, 70}, {"en+m3", 130, 30}};
  std::string error;
  double audio = 0, cpu = 0;

  auto chinese = PhraseDecoder::create({}, speech::kChinese, &error);
  chinese->setPhrases(library);
  auto zhSet = spoken(library, true, mandarin);
  auto zhNoisy = spoken(library, true, {mandarin[0]}, 15);
  auto zhChatter = spoken(testing_support::chineseChatter(), false, mandarin);
  zhSet.insert(zhSet.end(), zhChatter.begin(), zhChatter.end());
  report("Chinese library commands (99 x 3 voices) and Chinese chatter (10 x 3)", *chinese, zhSet, audio, cpu);
  report("Chinese library commands, 15 dB white noise", *chinese, zhNoisy, audio, cpu);

  auto en = PhraseDecoder::create({}, speech::kEnglish, &error);
  en->setPhrases(testing_support::englishCommands());
  auto enSet = spoken(testing_support::englishCommands(), true, english);
  auto enChatter = spoken(testing_support::englishChatter(), false, english);
  enSet.insert(enSet.end(), enChatter.begin(), enChatter.end());
  for (const auto& entry : std::filesystem::directory_iterator("/usr/share/pocketsphinx/test/data/librivox"))
    if (entry.path().extension() == ".wav") enSet.push_back({"", false, *readRecording(entry.path())});
  report("English commands (40 x 3 voices), English chatter (10 x 3) and human readings (5)", *en, enSet, audio, cpu);
  std::printf("decoding real-time factor, rejection pass included: %.3f\n\n", cpu / audio);
}

void latencyFigures() {
  std::string error;
  auto decoder = PhraseDecoder::create({}, speech::kEnglish, &error);
  decoder->setPhrases(testing_support::englishCommands());
  std::vector<double> latencies;
  for (const auto& u : spoken(testing_support::englishCommands(), true, {{"en-us", 160, 50}})) {
    // Where speech ends: the last sample above the noise floor.
    std::size_t end = u.audio.size();
    while (end > 0 && std::abs(u.audio[end - 1]) < 300) --end;
    auto audio = testing_support::withNoise(u.audio, 40);
    audio.resize(audio.size() + 16000, 0);
    audio = testing_support::withNoise(audio, 60);
    decoder->reset();
    for (std::size_t at = 0; at < audio.size(); at += 320) {
      auto start = Clock::now();
      auto result = decoder->feed(audio.data() + at, std::min<std::size_t>(320, audio.size() - at));
      if (!result) continue;
      double waited = (at + 320.0 - end) / 16.0; // ms of audio after the end of speech
      latencies.push_back(waited + seconds(Clock::now() - start) * 1000);
      break;
    }
  }
  std::sort(latencies.begin(), latencies.end());
  if (latencies.empty()) return;
  std::printf("end of speech -> result (%zu utterances, 20 ms pieces): p50 %.0f ms, p95 %.0f ms\n\n", latencies.size(),
              latencies[latencies.size() / 2], latencies[latencies.size() * 95 / 100]);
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

void BM_RecognizeCommand(benchmark::State& state) {
  std::string error;
  auto decoder = PhraseDecoder::create({}, speech::kChinese, &error);
  decoder->setPhrases(testing_support::libraryPhrases(ORVANTA_SOURCE_DIR "/resources/命令库种子.tsv"));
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

} // namespace

int main(int argc, char** argv) {
  accuracyFigures();
  latencyFigures();
  trainingFigures();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
