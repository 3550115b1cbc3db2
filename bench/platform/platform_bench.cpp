// Costs of the platform services a spoken command waits for. Display figures need an X
// display (run under xvfb-run -a); without one those benchmarks report an error and the rest
// still run.

#include "platform/linux/linux_clipboard.h"
#include "platform/linux/linux_foreign_windows.h"
#include "platform/linux/linux_processes.h"
#include "platform/linux/linux_screen.h"
#include "platform/linux/linux_system_volume.h"
#include "platform/linux/spawn.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

bool needDisplay(benchmark::State& state) {
  if (std::getenv("DISPLAY")) return true;
  state.SkipWithError("no X display");
  return false;
}

// Until the program is started and the intermediate process reaped.
void BM_SpawnDetached(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(platform::spawnDetached({"/bin/true"}));
}
BENCHMARK(BM_SpawnDetached)->Unit(benchmark::kMillisecond);

void BM_ProcessNames(benchmark::State& state) {
  platform::LinuxProcesses processes;
  for (auto _ : state) benchmark::DoNotOptimize(processes.executableNames());
}
BENCHMARK(BM_ProcessNames)->Unit(benchmark::kMillisecond);

void BM_VolumeWithoutServer(benchmark::State& state) {
  platform::LinuxSystemVolume volume("unix:/nonexistent/orvanta-bench/native");
  for (auto _ : state) benchmark::DoNotOptimize(volume.levels());
}
BENCHMARK(BM_VolumeWithoutServer)->Unit(benchmark::kMillisecond);

// Set by one program, read by another through the X server: the typing path's clipboard half.
void BM_ClipboardTextToAnotherProgram(benchmark::State& state) {
  if (!needDisplay(state)) return;
  platform::LinuxClipboard ours;
  platform::LinuxClipboard theirs;
  for (auto _ : state) {
    ours.setText("打开记事本");
    benchmark::DoNotOptimize(theirs.text());
  }
}
BENCHMARK(BM_ClipboardTextToAnotherProgram)->Unit(benchmark::kMillisecond);

// One tick of the chat window detection.
void BM_WindowUnderPointer(benchmark::State& state) {
  if (!needDisplay(state)) return;
  platform::LinuxForeignWindows windows;
  for (auto _ : state) benchmark::DoNotOptimize(windows.windowUnderPointer());
}
BENCHMARK(BM_WindowUnderPointer)->Unit(benchmark::kMillisecond);

void BM_ScreenCapture(benchmark::State& state) {
  if (!needDisplay(state)) return;
  platform::LinuxScreen screen;
  for (auto _ : state) benchmark::DoNotOptimize(screen.capture());
}
BENCHMARK(BM_ScreenCapture)->Unit(benchmark::kMillisecond);

void BM_ScreenSnapshotJpeg(benchmark::State& state) {
  if (!needDisplay(state)) return;
  platform::LinuxScreen screen;
  auto file = std::filesystem::temp_directory_path() / ("orvanta-bench-" + std::to_string(::getpid()) + ".jpg");
  for (auto _ : state) benchmark::DoNotOptimize(screen.saveSnapshot(file));
  std::filesystem::remove(file);
}
BENCHMARK(BM_ScreenSnapshotJpeg)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
