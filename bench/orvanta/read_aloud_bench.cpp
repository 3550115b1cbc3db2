// The read-aloud window with the real synthesizer: how soon after "朗读" the first samples of a
// 1 MB text reach the output, and how fast a 100,000-character Chinese text is written into a
// WAV file, with the memory that takes above what the program held before.

#include "orvanta/tools/read_aloud/read_aloud_window.h"
#include "platform/fake/fake_shell.h"
#include "speech/synthesis/espeak_synthesizer.h"
#include "ui/fake/fake_toolkit.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Turns sample counts into seconds below, so those figures hold only while the synthesizer
// produces samples at this rate.
constexpr int kSampleRate = 22050;

const std::string kSentences =
    "今天天气很好，我们一起去公园散步吧。公园里有很多人，有的在跑步，有的在打太极拳，还有的在唱歌。"
    "孩子们在草地上放风筝，老人们坐在长椅上聊天。湖边的柳树发出了新芽，小鸟在树枝上欢快地叫着。";

// A text of at least `bytes` bytes made of those sentences.
std::string textOf(std::size_t bytes) {
  // Whole copies are appended, so the result may overshoot by less than one copy but never ends
  // inside a UTF-8 character.
  std::string text;
  while (text.size() < bytes) text += kSentences;
  return text;
}

// An output that never plays: it notes when the first samples came and stays full, so the
// synthesizer waits as it would for a device.
struct WaitingPlayback : speech::Playback {
  explicit WaitingPlayback(std::shared_ptr<std::atomic<int64_t>> first) : firstSample(std::move(first)) {}
  void play(std::span<const int16_t> samples) override {
    int64_t none = 0;
    // The exchange succeeds only while the shared value is still 0, so later blocks of the same
    // reading leave the first arrival time untouched.
    firstSample->compare_exchange_strong(none, Clock::now().time_since_epoch().count());
    queued += samples.size();
  }
  void pause() override {}
  void resume() override {}
  // Nothing else lowers the count: once samples have arrived, busy() stays true until this is
  // called.
  void clear() override { queued = 0; }
  std::uint64_t passedSamples() const override { return 0; }
  // 22050 queued samples count as 1.0 second.
  double queuedSeconds() const override { return double(queued) / kSampleRate; }
  bool busy() const override { return queued > 0; }
  bool healthy() const override { return true; }

  // Shared with the benchmark, which reads the time while the synthesizer owns this object.
  std::shared_ptr<std::atomic<int64_t>> firstSample;
  std::atomic<std::size_t> queued{0};
};

std::filesystem::path scratchFolder() {
  auto folder = std::filesystem::temp_directory_path() / "orvanta-read-aloud-bench";
  std::filesystem::create_directories(folder);
  return folder;
}

void firstAudioAfterRead(benchmark::State& state) {
  auto first = std::make_shared<std::atomic<int64_t>>(0);
  auto synthesizer = speech::createSynthesizer([first](int) { return std::make_unique<WaitingPlayback>(first); });
  orvanta::ProgramState program(*synthesizer);
  program.voices = synthesizer->voices();
  program.preferredChineseVoice = 1;
  ui::FakeToolkit toolkit;
  platform::FakeShell shell;
  orvanta::SettingsFile settings(scratchFolder());
  orvanta::ReadAloudWindow reader(toolkit, program, settings, shell);
  reader.open();
  ui::Window& w = *toolkit.findWindow("read-aloud window");
  // The argument is in KiB: 1024 gives at least 1,048,576 bytes. The text is set before the loop,
  // so building it is not timed.
  w.get<ui::EditBox>("编辑框1").setText(textOf(std::size_t(state.range(0)) * 1024));
  for (auto _ : state) {
    *first = 0;
    // The shared time must be back at 0 before the click, or the wait below would end at once with
    // the previous round's value.
    auto start = Clock::now();
    w.get("按钮4").click();
    while (*first == 0) std::this_thread::yield();
    // Both values are ticks of the same steady clock, so their difference is the delay itself,
    // without the time this thread takes to notice it.
    state.SetIterationTime(std::chrono::duration<double>(Clock::duration(first->load()) - start.time_since_epoch()).count());
    // Ends the reading outside the measured time; the wait that follows lets the next round start
    // from an idle synthesizer.
    w.get("按钮6").click();
    while (synthesizer->isSpeaking()) std::this_thread::sleep_for(1ms);
  }
  std::filesystem::remove_all(scratchFolder());
}

std::size_t residentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0, resident = 0;
  // The first two fields are total and resident size, both in pages. If reading fails, the result
  // is 0.
  statm >> pages >> resident;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

void waveExport(benchmark::State& state) {
  auto synthesizer = speech::createSynthesizer(speech::openNullPlayback);
  synthesizer->selectVoice(std::string(speech::kMandarinVoice));
  std::string text;
  while (text.size() < 300'000) text += kSentences; // 3 bytes a character: 100,000 characters
  auto file = scratchFolder() / "export.wav";
  double audio = 0;
  std::size_t peakAbove = 0;
  for (auto _ : state) {
    std::size_t idle = residentBytes();
    std::atomic<bool> writing = true;
    // Starting at the idle figure keeps the unsigned subtraction below from wrapping. Only the
    // watching thread touches this until it is joined.
    std::size_t peak = idle;
    std::thread watch([&] {
      while (writing) {
        peak = std::max(peak, residentBytes());
        std::this_thread::sleep_for(20ms);
      }
    });
    bool written = synthesizer->exportWave(text, file)->wait();
    writing = false;
    watch.join();
    if (!written) state.SkipWithError("the WAV file was not written");
    peakAbove = std::max(peakAbove, peak - idle);
    // Drops a 44-byte header and counts two bytes a sample: 44,144 bytes give 22,050 samples, or 1
    // second.
    audio += double(std::filesystem::file_size(file) - 44) / 2 / kSampleRate;
  }
  std::filesystem::remove_all(scratchFolder());
  state.counters["audio_s"] = audio / double(state.iterations());
  // Divided by elapsed time: 60 seconds of audio written in 2 seconds shows as 30.
  state.counters["x_realtime"] = benchmark::Counter(audio, benchmark::Counter::kIsRate);
  state.counters["MB_above_idle"] = double(peakAbove) / (1024 * 1024);
}

BENCHMARK(firstAudioAfterRead)->Arg(1)->Arg(1024)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(waveExport)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

} // namespace

BENCHMARK_MAIN();
