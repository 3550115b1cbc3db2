// Loading a large command library into the phrase list, and the settings file under heavy use.
#include "orvanta/commands/phrase_list.h"
#include "orvanta/settings/settings_file.h"
#include "tests/support/temp_folder.h"

#include <benchmark/benchmark.h>

namespace {

struct NoListBox : orvanta::CommandListBox {
  void addLine(const std::string&) override {}
  void clearLines() override {}
};

void LoadPhraseList10000(benchmark::State& state) {
  testing_support::TempFolder folder;
  std::vector<orvanta::CommandRecord> records;
  for (int k = 1; k <= 10000; ++k) records.push_back({4, "语音命令第" + std::to_string(k) + "条", "文字"});
  orvanta::createLibrary(folder / "命令库.vdb", records);
  for (auto _ : state) {
    orvanta::CommandLibrary library;
    orvanta::PhraseList phrases;
    NoListBox listBox;
    orvanta::loadPhraseList(library, folder.path(), phrases, listBox);
    benchmark::DoNotOptimize(phrases.size());
  }
}
BENCHMARK(LoadPhraseList10000)->Unit(benchmark::kMillisecond);

// A settings file as the program leaves it after a while: voice, options, window, ten menus,
// a digit range and forty question-and-answer pairs.
void writeRealisticSettings(const orvanta::SettingsFile& settings) {
  namespace keys = orvanta::settings;
  // Settings of windows still to come, by their section and key.
  auto put = [&](std::string section, std::string key, const std::string& text) {
    settings.writeText(orvanta::Setting<std::string>{std::move(section), std::move(key)}, text);
  };
  settings.write(keys::kVoice, 3);
  settings.write(keys::kSpeechRate, -2);
  settings.write(keys::kSpeechVolume, 85);
  settings.write(keys::kAutoControl, true);
  put("设置", "开机启动", "假");
  for (int n = 1; n <= keys::kCustomMenuEntries; ++n) {
    settings.write(keys::customMenuCaption(n), "我的程序" + std::to_string(n));
    put(std::to_string(n), "路径", "/home/user/程序/工具" + std::to_string(n));
  }
  settings.write(keys::kDigitRangeStart, 1);
  settings.write(keys::kDigitRangeEnd, 100);
  settings.write(keys::kDigitRangeStep, 1);
  put("总计", "数目", "40");
  for (int i = 1; i <= 40; ++i) {
    put("我问", std::to_string(i), "问题第" + std::to_string(i) + "个");
    put("机答", std::to_string(i), "这是第" + std::to_string(i) + "个问题的回答，内容稍微长一些。");
  }
}

void WriteAndReadSetting(benchmark::State& state) {
  testing_support::TempFolder folder;
  orvanta::SettingsFile settings(folder.path());
  writeRealisticSettings(settings);
  int i = 0;
  for (auto _ : state) {
    settings.write(orvanta::settings::kWindowLeft, ++i % 1000);
    benchmark::DoNotOptimize(settings.read(orvanta::settings::kWindowLeft));
  }
}
BENCHMARK(WriteAndReadSetting)->Iterations(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
