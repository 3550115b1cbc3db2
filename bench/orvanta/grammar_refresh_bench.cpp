// New commands work at once: when the command editor closes after a change, the phrase list,
// the command list and the recognizer's grammar are filled again from the library while
// control runs. Measured on a 1,000-record library with phrases spoken at the pace of speech
// throughout, a refresh every 0.3 s (the editor having re-worded the last record): the time the
// user interface spends on a refresh, and what the audio thread spends taking the new grammar
// between utterances (the longest the new grammar waits once an utterance has ended).
// Target: <= 200 ms a refresh; every utterance decided once and as without refreshes (none
// lost, none twice).

#include "orvanta/commands/command_rules.h"
#include "orvanta/commands/library_seed.h"
#include "orvanta/commands/phrase_list.h"
#include "speech/audio/capture.h"
#include "speech/recognition/phrase_decoder.h"
#include "speech/recognition/sphinx_recognizer.h"
#include "tests/speech/spoken_audio.h"
#include "tests/support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRecords = 1000;

struct NoListBox : orvanta::CommandListBox {
  void addLine(const std::string&) override {}
  void clearLines() override {}
};

// The user-interface thread's queue: the recognizer posts its results here.
class UiQueue {
public:
  speech::PostToUi poster() {
    return [this](std::function<void()> task) {
      std::lock_guard lock(mutex_);
      tasks_.push_back(std::move(task));
    };
  }
  void runPending() {
    for (;;) {
      std::function<void()> task;
      {
        std::lock_guard lock(mutex_);
        if (tasks_.empty()) return;
        task = std::move(tasks_.front());
        tasks_.pop_front();
      }
      task();
    }
  }

private:
  std::mutex mutex_;
  std::deque<std::function<void()>> tasks_;
};

// The shipped library, then "verb + object" commands up to kRecords.
void fillLibrary(const std::filesystem::path& folder) {
  std::filesystem::copy_file(std::filesystem::path(ORVANTA_SOURCE_DIR) / "resources" / orvanta::kLibrarySeedFileName,
                             folder / orvanta::kLibrarySeedFileName);
  orvanta::createLibraryFromSeed(folder / orvanta::kLibraryFileName, folder / orvanta::kLibrarySeedFileName);
  orvanta::CommandLibrary library;
  library.open(folder / orvanta::kLibraryFileName);
  const char* verbs[] = {"打开", "关闭", "显示", "隐藏", "播放", "查找", "删除", "复制", "保存", "发送",
                         "新建", "编辑", "整理", "检查", "刷新", "上传", "下载", "移动", "选择", "切换",
                         "启动", "停止", "锁定", "清理", "备份", "恢复", "翻译", "打印", "收藏", "分享", "查看"};
  const char* objects[] = {"文档", "图片", "音乐", "视频", "邮件", "日历", "地图", "天气", "新闻", "相册",
                           "笔记", "表格", "幻灯片", "浏览器", "终端", "设置", "下载目录", "桌面", "回收站", "计算器",
                           "时钟", "联系人", "短信", "游戏", "词典", "网盘", "相机", "录音", "日志", "壁纸"};
  for (const char* verb : verbs)
    for (const char* object : objects)
      if (library.recordCount() < kRecords) orvanta::addCommand(library, {4, std::string(verb) + object, "文字"});
}

void reportMilliseconds(benchmark::State& state, std::vector<double> milliseconds) {
  std::sort(milliseconds.begin(), milliseconds.end());
  auto at = [&](double share) { return milliseconds[static_cast<size_t>(share * (milliseconds.size() - 1))]; };
  state.counters["p50_ms"] = at(0.5);
  state.counters["p95_ms"] = at(0.95);
  state.counters["max_ms"] = milliseconds.back();
}

struct Library {
  testing_support::TempFolder folder;
  orvanta::CommandLibrary library;
  orvanta::PhraseList phrases;
  NoListBox listBox;
  Library() {
    fillLibrary(folder.path());
    orvanta::loadPhraseList(library, folder.path(), phrases, listBox);
  }
};

void RefreshGrammarWhileListening(benchmark::State& state) {
  Library fixture;
  auto& library = fixture.library;
  auto& phrases = fixture.phrases;
  auto& listBox = fixture.listBox;

  library.goTo(kRecords);
  const std::string reworded = library.readField(orvanta::CommandField::语音命令);
  // The refreshes re-word the last record; what is said is on the list throughout.
  const std::vector<std::string> said = {"打开文档", "播放音乐", "关闭窗口", "显示天气", "复制", "粘贴",
                                         "切换桌面", "保存笔记", "选中全部", "刷新新闻", "打印表格", "锁定终端"};
  if (std::count(said.begin(), said.end(), reworded)) {
    state.SkipWithError(("the re-worded record is said: " + reworded).c_str());
    return;
  }
  std::vector<int16_t> audio;
  for (const auto& phrase : said) {
    auto spoken = testing_support::padded(testing_support::speak(phrase, testing_support::kMandarin), 0.6, 1.0);
    audio.insert(audio.end(), spoken.begin(), spoken.end());
  }
  const auto speaking = std::chrono::milliseconds(audio.size() * 1000 / 16000);

  // One pass over the spoken phrases; refresh, if given, runs every interval meanwhile.
  auto listen = [&](const std::function<void(speech::Recognizer&)>& refresh, Clock::duration interval) {
    UiQueue ui;
    auto recognizer =
        speech::createRecognizer(ui.poster(), [&] { return speech::createSampleSource(audio, true, 1.5); }, {});
    std::vector<speech::Recognition> heard; // a decision per utterance, accepted or not
    recognizer->setDecisionHandler([&](const speech::Recognition& r) { heard.push_back(r); });
    recognizer->setPhraseList(phrases.phrases());
    recognizer->start(speech::kChinese);
    recognizer->unpronounceable(); // waits for the model
    auto end = Clock::now() + speaking + std::chrono::milliseconds(2500);
    auto next = Clock::now() + interval;
    while (Clock::now() < end) {
      ui.runPending();
      if (refresh && Clock::now() >= next) {
        refresh(*recognizer);
        next += interval;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    recognizer->stop();
    ui.runPending();
    return heard;
  };

  for (auto _ : state) {
    const auto undisturbed = listen({}, {});
    std::vector<double> milliseconds;
    const auto refreshed = listen(
        [&](speech::Recognizer& recognizer) {
          library.goTo(kRecords);
          library.writeField(orvanta::CommandField::语音命令, "改过的命令" + std::to_string(milliseconds.size()));
          auto started = Clock::now();
          orvanta::reloadPhraseList(library, phrases, listBox);
          recognizer.setPhraseList(phrases.phrases());
          milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - started).count());
        },
        std::chrono::milliseconds(300));
    state.counters["records"] = library.recordCount();
    state.counters["refreshes"] = static_cast<double>(milliseconds.size());
    reportMilliseconds(state, milliseconds);
    state.counters["said"] = static_cast<double>(said.size());
    // Decisions, and the phrases decided in order (a rejected one in brackets).
    auto count = [&](const std::vector<speech::Recognition>& heard, const char* pass) {
      state.counters[std::string("decided_") + pass] = static_cast<double>(heard.size());
      state.counters[std::string("accepted_") + pass] =
          static_cast<double>(std::count_if(heard.begin(), heard.end(), [](const auto& r) { return r.accepted; }));
      std::string decided;
      for (const auto& r : heard) decided += (r.accepted ? r.phrase : "(" + r.phrase + ")") + " ";
      return decided;
    };
    const auto phrasesOf = [](const std::vector<speech::Recognition>& heard) {
      std::vector<std::string> out;
      for (const auto& r : heard) out.push_back(r.phrase);
      return out;
    };
    state.counters["same_phrases"] = phrasesOf(refreshed) == phrasesOf(undisturbed) ? 1 : 0;
    state.SetLabel("undisturbed: " + count(undisturbed, "undisturbed") + "| refreshed: " + count(refreshed, "refreshed"));
  }
}
BENCHMARK(RefreshGrammarWhileListening)->Iterations(1)->Unit(benchmark::kSecond);

// The audio thread's part: the decoder, listening to a quiet line between utterances, takes a
// re-worded list of 1,000 phrases.
void TakeNewGrammarBetweenUtterances(benchmark::State& state) {
  Library fixture;
  auto decoder = speech::PhraseDecoder::create({}, speech::kChinese, nullptr);
  auto list = fixture.phrases.phrases();
  decoder->setPhrases(list);
  const std::vector<int16_t> quiet(1600, 0);
  for (int i = 0; i < 10; ++i) decoder->feed(quiet.data(), quiet.size());
  for (auto _ : state) {
    std::vector<double> milliseconds;
    for (int refresh = 0; refresh < 100; ++refresh) {
      list.back() = "改过的命令" + std::to_string(refresh);
      auto started = Clock::now();
      decoder->setPhrases(list);
      milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - started).count());
      decoder->feed(quiet.data(), quiet.size());
    }
    state.counters["records"] = static_cast<double>(list.size());
    reportMilliseconds(state, milliseconds);
  }
}
BENCHMARK(TakeNewGrammarBetweenUtterances)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
