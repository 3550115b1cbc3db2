// How fast the synthesizer makes speech (seconds of audio per second of work, "x real time")
// and how soon after speak() the first samples reach the output.

#include "speech/synthesis/espeak_synthesizer.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Turns sample counts into seconds for both speed benchmarks. Nothing here asks the synthesizer
// for its rate, so this has to match what it produces or the speed figures scale wrongly.
constexpr int kSampleRate = 22050;

const std::string kChinese =
    "今天天气很好，我们一起去公园散步吧。公园里有很多人，有的在跑步，有的在打太极拳，还有的在唱歌。"
    "孩子们在草地上放风筝，老人们坐在长椅上聊天。湖边的柳树发出了新芽，小鸟在树枝上欢快地叫着。"
    "我们沿着湖边慢慢地走，一边走一边聊天，不知不觉就到了中午。大家都觉得有点饿了，于是找了一家小饭馆，"
    "点了几个家常菜。吃完饭以后，我们又去看了一场电影，晚上才回家。";
const std::string kEnglish =
    "The weather is fine today, so we go for a walk in the park. Many people are there: some are "
    "running, some are doing tai chi, and some are singing. Children fly kites on the grass while old "
    "people sit on the benches and chat. The willows by the lake show new leaves and the birds sing in "
    "the branches. We walk slowly along the lake, talking all the way, and before we know it, it is "
    "noon. Everybody is a little hungry, so we find a small restaurant and order a few dishes.";
const std::string kMixed = "请打开 Notepad 程序，然后 save the file as 报告.txt。再打开 Firefox 浏览器。";

// The output: hears everything at once and notes when the first samples arrived.
struct TimingPlayback : speech::Playback {
  // The counters are shared because the synthesizer owns this object while the benchmark resets
  // and reads them from outside.
  explicit TimingPlayback(std::shared_ptr<std::atomic<int64_t>> first, std::shared_ptr<std::atomic<std::size_t>> total)
      : firstSample(std::move(first)), samples(std::move(total)) {}
  void play(std::span<const int16_t> audio) override {
    int64_t none = 0;
    // The swap succeeds only while the slot still holds 0, so later blocks leave the first arrival
    // time alone. Zero therefore means "nothing heard yet", and a benchmark has to store it again
    // before each measured utterance.
    firstSample->compare_exchange_strong(none, Clock::now().time_since_epoch().count());
    *samples += audio.size();
  }
  void pause() override {}
  void resume() override {}
  void clear() override {}
  // Samples count as passed the moment they arrive, in line with the empty queue and idle state
  // reported below, so no playback time enters the figures.
  std::uint64_t passedSamples() const override { return *samples; }
  double queuedSeconds() const override { return 0; }
  bool busy() const override { return false; }
  bool healthy() const override { return true; }

  std::shared_ptr<std::atomic<int64_t>> firstSample;
  std::shared_ptr<std::atomic<std::size_t>> samples;
};

struct TimedSynthesizer {
  std::shared_ptr<std::atomic<int64_t>> firstSample = std::make_shared<std::atomic<int64_t>>(0);
  std::shared_ptr<std::atomic<std::size_t>> samples = std::make_shared<std::atomic<std::size_t>>(0);
  // Declared last so that both counters exist before it is built and outlive it on destruction.
  // The lambda keeps `this`, so the struct has to stay where it was constructed.
  std::unique_ptr<speech::Synthesizer> synthesizer = speech::createSynthesizer(
      [this](int) { return std::make_unique<TimingPlayback>(firstSample, samples); });
};

// Polling can add about half a millisecond or more to an utterance's wall time in speechSpeed; in
// firstAudio it runs after the time has been taken.
void waitUntilSilent(speech::Synthesizer& synthesizer) {
  while (synthesizer.isSpeaking()) std::this_thread::sleep_for(std::chrono::microseconds(500));
}

// CPU time of the whole process (mostly the engine thread): on a busy machine, speed per CPU
// second says more than speed per wall second.
double processCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void speechSpeed(benchmark::State& state, const std::string& voice, const std::string& text) {
  TimedSynthesizer timed;
  timed.synthesizer->selectVoice(voice);
  std::size_t audio = 0;
  double cpuStart = processCpuSeconds();
  for (auto _ : state) {
    *timed.samples = 0;
    timed.synthesizer->speak(text);
    waitUntilSilent(*timed.synthesizer);
    audio += *timed.samples;
  }
  double audioSeconds = double(audio) / kSampleRate;
  state.counters["audio_s"] = audioSeconds / double(state.iterations());
  // kIsRate divides by the measured time, while the CPU figure below is already a quotient and is
  // stored plain. Ten runs of 441000 samples give 200 s of audio, so audio_s is 20; if they took 4
  // s, this shows 50.
  state.counters["x_realtime"] = benchmark::Counter(audioSeconds, benchmark::Counter::kIsRate);
  state.counters["x_realtime_cpu"] = audioSeconds / (processCpuSeconds() - cpuStart);
}

void firstAudio(benchmark::State& state, const std::string& voice, const std::string& text) {
  TimedSynthesizer timed;
  timed.synthesizer->selectVoice(voice);
  for (auto _ : state) {
    *timed.firstSample = 0;
    auto start = Clock::now();
    timed.synthesizer->speak(text);
    while (*timed.firstSample == 0) std::this_thread::yield();
    // The stored tick count is turned back into a duration of the same clock before subtracting.
    // With nanosecond ticks, a start at 5000000 and a first sample at 5800000 give 0.0008 s, shown
    // as 800 us.
    state.SetIterationTime(std::chrono::duration<double>(Clock::duration(timed.firstSample->load()) -
                                                         start.time_since_epoch()).count());
    // The rest of the text is dropped and the engine waited for, so that late samples of this
    // utterance don't fill the slot once the next iteration has zeroed it.
    timed.synthesizer->stop();
    waitUntilSilent(*timed.synthesizer);
  }
}

void waveSpeed(benchmark::State& state, const std::string& voice, const std::string& text) {
  auto synthesizer = speech::createSynthesizer(speech::openNullPlayback);
  synthesizer->selectVoice(voice);
  auto file = std::filesystem::temp_directory_path() / "orvanta-synthesis-bench.wav";
  double audio = 0;
  for (auto _ : state) {
    synthesizer->speakToWave(text, file);
    // Takes the file as a 44-byte header followed by 16-bit mono samples: 882044 bytes are 441000
    // samples, or 20 s. The size is read straight after the call, so the file has to be complete
    // when speakToWave returns.
    audio += double(std::filesystem::file_size(file) - 44) / 2 / kSampleRate;
  }
  std::filesystem::remove(file);
  state.counters["x_realtime"] = benchmark::Counter(audio, benchmark::Counter::kIsRate);
}

const std::string kMandarin(speech::kMandarinVoice);
const std::string kAmerican = "English (America)";

// Wall time is needed because the calling thread mostly sleeps while the engine works; its own CPU
// time would inflate the rate and the iteration count.
BENCHMARK_CAPTURE(speechSpeed, chinese_200_hanzi, kMandarin, kChinese)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(speechSpeed, english_90_words, kAmerican, kEnglish)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(speechSpeed, mixed_runs, kMandarin, kMixed)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(waveSpeed, chinese_200_hanzi, kMandarin, kChinese)->Unit(benchmark::kMillisecond)->UseRealTime();
// Manual time counts only what SetIterationTime is given, which keeps stopping and draining out of
// the latency.
BENCHMARK_CAPTURE(firstAudio, chinese, kMandarin, kChinese)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK_CAPTURE(firstAudio, english, kAmerican, kEnglish)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK_CAPTURE(firstAudio, mixed, kMandarin, kMixed)->Unit(benchmark::kMicrosecond)->UseManualTime();

} // namespace

BENCHMARK_MAIN();
