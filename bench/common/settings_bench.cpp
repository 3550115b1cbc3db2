// Reading the settings of a start from a settings file swollen by hand edits or other programs:
// the file is parsed once, not once per setting.
#include "common/gbk.h"
#include "common/ini_file.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <chrono>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kSettingsAtStart = 50;

// A settings file of about `megabytes` MB: many sections of filler before the real ones.
std::filesystem::path bigSettingsFile(int megabytes) {
  auto path = std::filesystem::temp_directory_path() /
              ("orvanta-settings-bench-" + std::to_string(::getpid()) + ".ini");
  std::string bytes;
  for (int section = 0; bytes.size() < static_cast<std::size_t>(megabytes) << 20; ++section) {
    std::string text = "[备注" + std::to_string(section) + "]\r\n";
    for (int key = 0; key < 20; ++key) text += "键" + std::to_string(key) + "=一段手写的说明文字\r\n";
    bytes += common::utf8ToGbk(text);
  }
  std::string wanted = "[设置]\r\n";
  for (int key = 0; key < kSettingsAtStart; ++key) wanted += "项" + std::to_string(key) + "=" + std::to_string(key) + "\r\n";
  std::ofstream(path, std::ios::binary) << bytes << common::utf8ToGbk(wanted);
  std::this_thread::sleep_for(std::chrono::milliseconds(200)); // as old as a settings file at a start
  return path;
}

void BM_SettingsOfAStart(benchmark::State& state) {
  const auto path = bigSettingsFile(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    common::IniFile settings(path);
    for (int key = 0; key < kSettingsAtStart; ++key)
      benchmark::DoNotOptimize(settings.read("设置", "项" + std::to_string(key)));
  }
  state.counters["MB"] = static_cast<double>(std::filesystem::file_size(path)) / (1 << 20);
  std::filesystem::remove(path);
}
BENCHMARK(BM_SettingsOfAStart)->Arg(1)->Arg(56)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
