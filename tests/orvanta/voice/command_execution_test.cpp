#include "tests/orvanta/voice_fixture.h"

#include <fstream>
#include <sqlite3.h>

using orvanta::CommandRecord;
using testing_support::VoiceTest;

class ExecutionTest : public VoiceTest {
protected:
  void run(int k) {
    auto& library = program->state().library;
    library.goTo(k);
    lastResult = execution().executeCommand(library, k);
  }
  orvanta::CommandExecution& execution() { return program->execution(); }
  bool lastResult = false;
};

TEST_F(ExecutionTest, KeyRecords) {
  struct Case {
    int first, second, third;
    std::vector<int> pressed; // empty: nothing pressed
  } cases[] = {
      {17, 67, -1, {17, 67}},   {91, -1, -1, {91}},          {17, 16, 83, {17, 16, 83}},
      {-1, -1, 65, {}},         {17, -1, 65, {}},            {0, -1, -1, {0}},
      {-1, -1, -1, {-1}},       {9999, -1, -1, {9999}},
  };
  std::vector<CommandRecord> records;
  for (const auto& c : cases) records.push_back({3, "键" + std::to_string(records.size()), "", 0, 0, 0, c.first, c.second, c.third});
  start(records);
  for (size_t i = 0; i < std::size(cases); ++i) {
    fakes.input.keyPresses.clear();
    run(100 + static_cast<int>(i));
    EXPECT_EQ(lastResult, !cases[i].pressed.empty()) << i;
    EXPECT_EQ(fakes.input.keyPresses.empty() ? std::vector<int>{} : fakes.input.keyPresses[0], cases[i].pressed) << i;
  }
}

TEST_F(ExecutionTest, NumbersNoIntCanHoldRefuseTheRecord) {
  struct Case {
    int type;
    const char* column;
    const char* value; // as a hand-made library holds it
  } cases[] = {
      {2, "横坐标", "1e300"},       {2, "纵坐标", "-1e300"},       {2, "点击类型", "99999999999"},
      {3, "第一键", "1e20"},        {3, "第三键", "-99999999999"}, {3, "第二键", "'9e99'"},
  };
  std::vector<CommandRecord> records;
  for (const auto& c : cases) records.push_back({c.type, "坏数" + std::to_string(records.size()), "", 10, 10, 0, 17, -1, -1});
  start(records);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((folder / "命令库.vdb").c_str(), &db), SQLITE_OK);
  for (size_t i = 0; i < std::size(cases); ++i) {
    std::string sql = "UPDATE \"命令\" SET \"" + std::string(cases[i].column) + "\" = " + cases[i].value +
                      " WHERE rowid = " + std::to_string(100 + i);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  }
  sqlite3_close(db);
  for (size_t i = 0; i < std::size(cases); ++i) {
    run(100 + static_cast<int>(i));
    EXPECT_FALSE(lastResult) << cases[i].column << " = " << cases[i].value;
  }
  EXPECT_TRUE(fakes.input.clicks.empty());
  EXPECT_TRUE(fakes.input.keyPresses.empty());
}

TEST_F(ExecutionTest, OpenClickAndTypeRecords) {
  start({{0, "带空格", "/tmp/a b/$(rm -rf x); 'q'"},
         {1, "网页", "https://example.org/?a=1&b=2"},
         {2, "右键双击", "", 300, 200, 3},
         {2, "左键单击", "", -50, 99999, 0},
         {4, "打字", "你好，世界"},
         {0, "空路径", ""},
         {7, "怪类型", "x"}});
  run(100);
  run(101);
  EXPECT_EQ(fakes.shell.opened, (std::vector<std::string>{"/tmp/a b/$(rm -rf x); 'q'", "https://example.org/?a=1&b=2"}));
  EXPECT_TRUE(fakes.shell.ran.empty()) << "targets are opened as they are, nothing is run for them";
  run(102);
  run(103);
  using Click = platform::FakeInput::Click;
  EXPECT_EQ(fakes.input.clicks, (std::vector<Click>{{{300, 200}, platform::MouseButton::Right, 2},
                                                    {{-50, 99999}, platform::MouseButton::Left, 1}}));
  fakes.journal.calls.clear();
  run(104);
  EXPECT_TRUE(lastResult);
  EXPECT_EQ(fakes.journal.calls, (std::vector<std::string>{"clipboard.setText 你好，世界", "input.pressKeys 17 86"}));
  run(105);
  EXPECT_TRUE(lastResult);
  EXPECT_EQ(fakes.shell.opened.back(), "");
  run(106);
  EXPECT_FALSE(lastResult) << "an unknown type lets the search go on";
}

TEST_F(ExecutionTest, SystemActionsAskFirst) {
  start();
  struct Case {
    int k;
    const char* question;
    platform::PowerAction action;
  } cases[] = {
      {27, "确定要 关机 吗?", platform::PowerAction::ShutDown},
      {28, "确定要 重启 吗?", platform::PowerAction::Restart},
      {29, "确定要 注销 吗?", platform::PowerAction::LogOff},
      {30, "确定要 待机 吗?", platform::PowerAction::Standby},
  };
  for (const auto& c : cases) {
    toolkit.dialogs().messageBoxes.clear();
    fakes.power.requests.clear();
    toolkit.dialogs().answers = {ui::kAnswerNo};
    execution().runBuiltIn(c.k);
    ASSERT_EQ(toolkit.dialogs().messageBoxes.size(), 1u);
    EXPECT_EQ(toolkit.dialogs().messageBoxes[0].text, c.question);
    EXPECT_EQ(toolkit.dialogs().messageBoxes[0].flags, 36);
    EXPECT_EQ(toolkit.dialogs().messageBoxes[0].title, "询问:");
    EXPECT_TRUE(fakes.power.requests.empty()) << "No leaves everything as it was";
    toolkit.dialogs().answers = {ui::kAnswerYes};
    execution().runBuiltIn(c.k);
    EXPECT_EQ(fakes.power.requests.back(), c.action);
  }
}

TEST_F(ExecutionTest, SnapshotsTakeTheFirstFreeNumber) {
  testing_support::TempFolder desktop;
  fakes.desktop.desktop = desktop.path();
  start();
  for (int i = 0; i < 3; ++i) {
    execution().runBuiltIn(25);
    std::ofstream(fakes.screen.snapshots.back()) << "jpeg";
  }
  std::filesystem::remove(desktop / "屏幕快照2.jpg");
  execution().runBuiltIn(25);
  EXPECT_EQ(fakes.screen.snapshots,
            (std::vector<std::filesystem::path>{desktop / "屏幕快照1.jpg", desktop / "屏幕快照2.jpg",
                                                desktop / "屏幕快照3.jpg", desktop / "屏幕快照2.jpg"}));
  EXPECT_TRUE(toolkit.dialogs().messageBoxes.empty());
}

TEST_F(ExecutionTest, CleaningSpeaksItsResult) {
  start();
  synth.spoken.clear();
  execution().runBuiltIn(39);
  fakes.housekeeping.temporaryDeletingSucceeds = false;
  execution().runBuiltIn(40);
  EXPECT_EQ(synth.spoken, (std::vector<std::string>{"清除历史记录 成功", "删除临时文件 失败"}));
}

TEST_F(ExecutionTest, WindowAndModeSwitches) {
  start();
  execution().runBuiltIn(2);
  EXPECT_FALSE(window().get("列表框1").isVisible());
  execution().runBuiltIn(1);
  EXPECT_TRUE(window().get("编辑框1").isVisible());
  EXPECT_TRUE(checked("选择框1"));

  for (auto [k, mode] : {std::pair{3, "语音打字单选框"}, {4, "语音控制单选框"}, {5, "混合模式单选框"}}) {
    execution().runBuiltIn(k);
    for (const char* other : {"语音打字单选框", "语音控制单选框", "混合模式单选框"})
      EXPECT_EQ(checked(other), std::string(other) == mode) << k << other;
  }

  execution().runBuiltIn(10);
  EXPECT_FALSE(window().isVisible());
  execution().runBuiltIn(9);
  EXPECT_TRUE(window().isVisible());

  execution().runBuiltIn(31);
  EXPECT_TRUE(fakes.volume.mute);
  execution().runBuiltIn(32);
  EXPECT_FALSE(fakes.volume.mute);
  execution().runBuiltIn(33);
  execution().runBuiltIn(34);
  EXPECT_EQ(fakes.screen.locks, 1);
  EXPECT_EQ(fakes.screen.switchOffs, 1);
  execution().runBuiltIn(38);
  EXPECT_EQ(fakes.shell.opened.back(), "/home/user/Favorites");

  execution().runBuiltIn(43); // the chat relay is off: no click
  EXPECT_TRUE(fakes.foreignWindows.pressedButtons.empty());
  execution().runBuiltIn(11);
  EXPECT_EQ(toolkit.exitCode(), 0);
}

TEST_F(ExecutionTest, VolumeStepsStopAtTheEnds) {
  fakes.volume.current = {65535, 65535};
  start();
  auto& slider = window().get<ui::Slider>("滑块条1");
  execution().runBuiltIn(41);
  EXPECT_EQ(slider.position(), slider.maximum());
  EXPECT_EQ(fakes.volume.current, (platform::VolumeLevels{65535, 65535}));
  for (int i = 0; i < 12; ++i) execution().runBuiltIn(42);
  EXPECT_EQ(slider.position(), 0);
  EXPECT_EQ(fakes.volume.current, (platform::VolumeLevels{0, 0}));
}

TEST_F(ExecutionTest, ToolWindowBuiltInsOpenTheirWindowAndOthersDoNothing) {
  struct CountingWindow : orvanta::ToolWindow {
    void open() override { ++opened; }
    int opened = 0;
  } capture;
  start();
  // No window given yet to 12 and 17; 16 switches the news strip of the main window.
  for (int k : {12, 16, 17}) execution().runBuiltIn(k);
  EXPECT_TRUE(toolkit.windows().size() == 1u && toolkit.dialogs().messageBoxes.empty());
  execution().setBuiltInWindow(12, capture);
  execution().runBuiltIn(12);
  execution().runBuiltIn(12);
  execution().runBuiltIn(13);
  EXPECT_EQ(capture.opened, 2);
}

TEST_F(ExecutionTest, RecordingFromTheMenuAndByVoiceShowsOnTheWindowAndSavesOnTheDesktop) {
  start();
  fakes.recorder.folder = folder / "recordings";
  std::filesystem::create_directories(fakes.recorder.folder);
  fakes.desktop.desktop = folder / "desktop";
  window().menuItem("开始录音").choose();
  EXPECT_EQ(window().caption(), "Orvanta V9.0...正在录音...");
  EXPECT_EQ(window().menuItem("开始录音").caption(), "停止录音");
  execution().runBuiltIn(20);
  EXPECT_EQ(window().caption(), "Orvanta V9.0");
  EXPECT_TRUE(std::filesystem::exists(folder / "desktop" / "录音1.wav"));
  execution().runBuiltIn(19);
  EXPECT_TRUE(fakes.recorder.isRecording());
  window().menuItem("开始录音").choose();
  EXPECT_TRUE(std::filesystem::exists(folder / "desktop" / "录音2.wav"));
}
