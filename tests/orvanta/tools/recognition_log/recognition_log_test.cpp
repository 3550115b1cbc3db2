// The window of what voice control heard, with the whole program on fakes: accepted and
// rejected utterances listed with what was done, and the box that tells what a phrase would
// run without running it.

#include "tests/orvanta/voice_fixture.h"

#include <algorithm>
#include <ctime>

namespace {

using testing_support::VoiceTest;
using namespace std::chrono_literals;

class RecognitionLogTest : public VoiceTest {
protected:
  void openLog() { window().menuItem("识别记录").choose(); }
  ui::Window& logWindow() { return *toolkit.findWindow("recognition log window"); }
  const std::vector<std::vector<std::string>>& rows() { return logWindow().get<ui::ReportList>("记录列表").rows(); }
  std::string tryPhrase(const std::string& phrase) {
    logWindow().get<ui::EditBox>("试说编辑框").setText(phrase);
    logWindow().get("查看按钮").raise(ui::Event::Clicked);
    return logWindow().get("结果标签").caption();
  }
  std::vector<std::vector<int>>& keys() { return fakes.input.keyPresses; }
  std::string ordinalOf(const std::string& phrase) {
    auto all = program->state().library.phrases();
    return std::to_string(std::find(all.begin(), all.end(), phrase) - all.begin() + 1);
  }
};

TEST_F(RecognitionLogTest, ListsEveryUtteranceWithWhatWasDoneWhileTheMainLogKeepsItsLines) {
  start();
  startControl();
  openLog();
  fakes.clock.time = 1700000000;
  recognizer.hear({.phrase = "复制", .confidence = 0.97, .accepted = true, .runnerUp = "剪切",
                   .speechEnded = std::chrono::steady_clock::now() - 40ms});
  recognizer.hear({.phrase = "全选", .confidence = 0.21, .runnerUp = "下一项"});
  recognizer.hear({});

  EXPECT_EQ(keys(), (std::vector<std::vector<int>>{{17, 67}})) << "only the accepted phrase is acted on";
  EXPECT_EQ(log(), "[复制]\r\n");
  ASSERT_EQ(rows().size(), 3u);
  std::time_t at = 1700000000;
  char time[16];
  std::strftime(time, sizeof time, "%H:%M:%S", std::localtime(&at));
  const auto& done = rows()[0];
  EXPECT_EQ((std::vector<std::string>(done.begin(), done.end() - 1)),
            (std::vector<std::string>{time, "复制", "0.97", "剪切", "第" + ordinalOf("复制") + "条命令：按键 Ctrl键+C键"}));
  EXPECT_TRUE(done.back().ends_with(" 毫秒") && std::stoi(done.back()) >= 40) << done.back();
  EXPECT_EQ(rows()[1][1], "未识别（像“全选”）");
  EXPECT_EQ(rows()[1][4], "不执行");
  EXPECT_EQ(rows()[2][1], "未识别");
  EXPECT_EQ(rows()[2][5], "") << "no time of speech, no latency";
  EXPECT_EQ(logWindow().get<ui::ReportList>("记录列表").selection(), 2) << "the newest in view";

  logWindow().get("清空按钮").raise(ui::Event::Clicked);
  EXPECT_TRUE(rows().empty());
  window().menuItem("识别记录").choose();
  EXPECT_EQ(toolkit.findWindow("recognition log window"), &logWindow()) << "one window";
}

// A live decision comes before its runner-up, which joins the decision's row when it is found.
TEST_F(RecognitionLogTest, TheRunnerUpFoundAfterADecisionJoinsItsRow) {
  start();
  startControl();
  openLog();
  recognizer.hear({.phrase = "复制", .confidence = 0.97, .accepted = true});
  EXPECT_EQ(rows().at(0)[3], "");
  recognizer.findRunnerUp("剪切");
  recognizer.hear({.phrase = "粘贴", .confidence = 0.95, .accepted = true});
  ASSERT_EQ(rows().size(), 2u);
  EXPECT_EQ(rows()[0][3], "剪切");
  EXPECT_EQ(rows()[1][3], "");

  logWindow().get("清空按钮").raise(ui::Event::Clicked);
  recognizer.findRunnerUp("复制"); // of a decision no longer listed
  EXPECT_TRUE(rows().empty());
}

TEST_F(RecognitionLogTest, TellsWhatAPhraseWouldRunWithoutRunningIt) {
  start({{0, "打开我的文档", "/home/user/我的文档"}});
  startControl();
  openLog();
  const int cursor = program->state().library.currentOrdinal();
  struct Case {
    std::string phrase, told;
  } cases[] = {
      {"复制", "“复制”会：第" + ordinalOf("复制") + "条命令：按键 Ctrl键+C键"},
      {"打开我的文档", "“打开我的文档”会：第100条命令：打开 /home/user/我的文档"},
      {"暂停控制", "“暂停控制”会：暂停控制"},
      {"不在列表里", "“不在列表里”会：混合模式：输入 不在列表里"}, // mixed mode, the default
      {"", "请先输入一句话。"},
  };
  for (const auto& c : cases) EXPECT_EQ(tryPhrase(c.phrase), c.told);
  EXPECT_TRUE(keys().empty());
  EXPECT_TRUE(fakes.shell.opened.empty());
  EXPECT_EQ(log(), "");
  EXPECT_EQ(statePane(), "状态:正在控制");
  EXPECT_EQ(program->state().library.currentOrdinal(), cursor);

  say("暂停控制");
  EXPECT_EQ(tryPhrase("复制"), "“复制”会：控制已暂停，不执行");
}

TEST(RecognitionLog, KeepsTheLatestThousand) {
  orvanta::RecognitionLog log;
  for (int n = 0; n < 1005; ++n) log.add({.heardAt = n});
  ASSERT_EQ(log.entries().size(), orvanta::RecognitionLog::kKept);
  EXPECT_EQ(log.entries().front().heardAt, 5);
}

} // namespace
