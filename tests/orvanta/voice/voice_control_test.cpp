/*
 * Takes voice control through starting, pausing, continuing, stopping and switching language, with
 * the fake recognizer made to fail at chosen moments. Menu items, status pane and tray must agree
 * after each change, and a failed start must put back what was shown before it. Some failures come
 * at once from the start, others only after control already counts as running, so failLoading()
 * and finishLoading() are called after startControl(). Message boxes accumulate, so tests clear
 * them where only the newest matters.
 */
#include "tests/orvanta/voice_fixture.h"

using testing_support::VoiceTest;

namespace {
// Which control menu items are enabled, compared as a whole so that one wrong item fails the
// check.
struct Flags {
  bool start, pause, resume, stop;
  bool operator==(const Flags&) const = default;
};
} // namespace

class ControlTest : public VoiceTest {
protected:
  Flags flags() {
    // The order must match the fields of Flags, since the values are assigned by position.
    return {window().menuItem("开始控制").isEnabled(), window().menuItem("暂停控制").isEnabled(),
            window().menuItem("继续控制").isEnabled(), window().menuItem("停止控制").isEnabled()};
  }
  ui::TrayIcon& tray() { return program->mainWindow().tray(); }
};

TEST_F(ControlTest, TheFourStatesShowInMenuStatusAndTray) {
  start();
  EXPECT_EQ(flags(), (Flags{true, false, false, false}));
  EXPECT_EQ(statePane(), "状态:没有控制");

  window().menuItem("开始控制").choose();
  EXPECT_EQ(flags(), (Flags{false, true, false, true}));
  EXPECT_EQ(statePane(), "状态:正在控制");
  EXPECT_EQ(tray().icon(), orvanta::MainWindow::activeIcon());
  EXPECT_EQ(tray().tooltip(), "Orvanta V9.0\r\n状态:正在控制");
  EXPECT_EQ(recognizer.language, speech::kChinese);
  EXPECT_EQ(recognizer.phrases, listenedFor());

  window().menuItem("暂停控制").choose();
  EXPECT_EQ(flags(), (Flags{false, false, true, true}));
  EXPECT_EQ(tray().icon(), orvanta::MainWindow::idleIcon());
  EXPECT_EQ(tray().tooltip(), "Orvanta V9.0\r\n状态:暂停控制");
  // It has to go on listening, or the continue phrase could not be heard.
  EXPECT_TRUE(recognizer.listening) << "pausing leaves the recognizer listening";

  window().menuItem("继续控制").choose();
  EXPECT_EQ(flags(), (Flags{false, true, false, true}));

  window().menuItem("停止控制").choose();
  EXPECT_EQ(flags(), (Flags{true, false, false, false}));
  // The menu is the same as at startup, but the pane tells "stopped" from "never started", which
  // was 没有控制.
  EXPECT_EQ(statePane(), "状态:停止控制");
  EXPECT_FALSE(recognizer.listening);
  EXPECT_TRUE(messageTexts().empty());
}

TEST_F(ControlTest, AMissingEngineIsReportedAndTheStateStays) {
  struct Case {
    bool english;
    const char* message;
  } cases[] = {
      {false, "您的电脑没有安装 英文识别引擎 和 中文识别补丁, 请下载安装后再开始控制"},
      {true, "您的电脑没有安装 英文识别引擎, 请下载安装后再开始控制"},
  };
  recognizer.engineInstalled = false;
  start();
  // The order of the cases matters: the first relies on the language selected at startup, and the
  // second switches to English without switching back.
  for (const auto& c : cases) {
    if (c.english) window().get<ui::CheckBox>("英文单选框").userClick();
    toolkit.dialogs().messageBoxes.clear();
    window().menuItem("开始控制").choose();
    ASSERT_EQ(messageTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(toolkit.dialogs().messageBoxes[0].flags, 0);
    EXPECT_EQ(flags(), (Flags{true, false, false, false}));
    EXPECT_EQ(statePane(), "状态:没有控制");
    ui::Window* hints = toolkit.findWindow("engine download window");
    ASSERT_NE(hints, nullptr);
    EXPECT_TRUE(hints->isVisible()) << "shown as an ordinary window";
  }
  // Checked after both cases, so neither language opened the download window as a modal one.
  EXPECT_TRUE(toolkit.modalWindows.empty());
}

TEST_F(ControlTest, StartingWithoutAMicrophoneSaysSoAndStaysStopped) {
  recognizer.noAudioInput = "no audio input: Connection refused";
  start();
  window().menuItem("开始控制").choose();
  auto texts = messageTexts();
  ASSERT_EQ(texts.size(), 1u);
  // Only parts of the text are matched: it must name the microphone and carry the recognizer's own
  // reason.
  EXPECT_NE(texts[0].find("麦克风"), std::string::npos) << texts[0];
  EXPECT_NE(texts[0].find("Connection refused"), std::string::npos) << texts[0];
  EXPECT_EQ(flags(), (Flags{true, false, false, false}));
  EXPECT_EQ(statePane(), "状态:没有控制");
  EXPECT_EQ(toolkit.findWindow("engine download window"), nullptr) << "no engine is missing";

  // The same program is used again, so the failed start must not block a later one.
  recognizer.noAudioInput.clear(); // plugged in
  window().menuItem("开始控制").choose();
  EXPECT_EQ(statePane(), "状态:正在控制");
}

// The engine is there when control starts but fails to load a moment later: reported as a
// missing engine, and menus, status and tray show what they showed before the start.
TEST_F(ControlTest, AnEngineThatFailsToLoadAfterStartIsReportedLikeAMissingOne) {
  start();
  // Read before control starts, because starting replaces the tooltip that the failure must bring
  // back.
  const std::string startupTooltip = tray().tooltip();
  startControl();
  recognizer.failLoading();
  EXPECT_EQ(messageTexts(),
            std::vector<std::string>{"您的电脑没有安装 英文识别引擎 和 中文识别补丁, 请下载安装后再开始控制"});
  EXPECT_EQ(flags(), (Flags{true, false, false, false}));
  EXPECT_EQ(statePane(), "状态:没有控制");
  EXPECT_EQ(tray().icon(), orvanta::MainWindow::idleIcon());
  EXPECT_EQ(tray().tooltip(), startupTooltip);
  ui::Window* hints = toolkit.findWindow("engine download window");
  ASSERT_NE(hints, nullptr);
  EXPECT_TRUE(hints->isVisible());

  window().get<ui::CheckBox>("英文单选框").userClick();
  startControl();
  // Pausing and stopping first makes 停止控制 the state before the next start. The failure must return
  // to that one, not to the paused state or to the startup text 没有控制.
  window().menuItem("暂停控制").choose();
  window().menuItem("停止控制").choose();
  startControl();
  toolkit.dialogs().messageBoxes.clear();
  recognizer.failLoading();
  EXPECT_EQ(messageTexts(), std::vector<std::string>{"您的电脑没有安装 英文识别引擎, 请下载安装后再开始控制"});
  EXPECT_EQ(statePane(), "状态:停止控制");
  EXPECT_EQ(tray().tooltip(), "Orvanta V9.0\r\n状态:停止控制");

  // A language switch ignores the failure of its restart, whenever it shows.
  startControl();
  window().get<ui::CheckBox>("中文单选框").userClick();
  toolkit.dialogs().messageBoxes.clear();
  recognizer.failLoading();
  EXPECT_TRUE(messageTexts().empty());
  EXPECT_EQ(statePane(), "状态:正在控制");
}

TEST_F(ControlTest, ALanguageInWhichNoPhraseCanBeSaidIsReported) {
  start();
  window().get<ui::CheckBox>("英文单选框").userClick();
  startControl();
  const std::vector<std::string> all = program->state().phrases.phrases();
  // finishLoading() takes the phrases that cannot be said; leaving out the last one keeps a single
  // usable command.
  recognizer.finishLoading({all.begin(), all.end() - 1});
  EXPECT_TRUE(messageTexts().empty()) << "one phrase can be said";
  // Decoys that cannot be said either do not count as commands.
  std::vector<std::string> decoys, unsayable(all.begin(), all.end() - 1);
  // As many decoys as commands, so that counting alone would mislead: with 99 commands, 98 + 99 =
  // 197 phrases cannot be said, more than there are commands, yet one command still works.
  for (std::size_t k = 0; k < all.size(); ++k) decoys.push_back("问题" + std::to_string(k));
  program->control().setDecoys(decoys);
  unsayable.insert(unsayable.end(), decoys.begin(), decoys.end());
  recognizer.finishLoading(unsayable);
  EXPECT_TRUE(messageTexts().empty()) << "one command can still be said";
  // The decoys are missing from this list and so can be said, but the report must still come: only
  // commands count.
  recognizer.finishLoading(all);
  EXPECT_EQ(messageTexts(),
            std::vector<std::string>{
                "命令列表中没有一条命令能用英文说出，英文控制听不出任何命令。请改用中文控制，或添加英文命令。"});
  EXPECT_EQ(statePane(), "状态:正在控制") << "a switch to Chinese must find control running";
  window().get<ui::CheckBox>("中文单选框").userClick();
  EXPECT_EQ(recognizer.language, speech::kChinese);
}

TEST_F(ControlTest, AFailedStopChangesNothing) {
  start();
  startControl();
  // The recognizer refuses to stop, so control must go on showing as running rather than claim a
  // stop that did not happen.
  recognizer.stopSucceeds = false;
  window().menuItem("停止控制").choose();
  EXPECT_EQ(messageTexts(), std::vector<std::string>{"停止语音识别失败"});
  EXPECT_EQ(statePane(), "状态:正在控制");
}

TEST_F(ControlTest, SwitchingLanguage) {
  start();
  window().get<ui::CheckBox>("英文单选框").userClick();
  EXPECT_EQ(recognizer.starts, 0) << "stopped: only the button changes";
  EXPECT_FALSE(checked("中文单选框"));

  startControl();
  // The choice made while stopped takes effect at the next start.
  EXPECT_EQ(recognizer.language, speech::kEnglish);
  window().menuItem("暂停控制").choose();
  // Changing language under way restarts the recognizer, which must neither end the pause nor lose
  // the phrases.
  window().get<ui::CheckBox>("中文单选框").userClick();
  EXPECT_EQ(recognizer.language, speech::kChinese);
  EXPECT_TRUE(recognizer.listening);
  EXPECT_EQ(statePane(), "状态:暂停控制") << "still paused";
  say(phrase(7));
  EXPECT_EQ(statePane(), "状态:正在控制") << "the restarted recognizer still delivers the continue phrase";
}

TEST_F(ControlTest, AutoControlStartsWithTheLoadedPhrases) {
  // Written before start(), which reads the setting and begins control by itself; no menu item is
  // chosen in this test.
  orvanta::SettingsFile(folder.path()).write(orvanta::settings::kAutoControl, true);
  start();
  EXPECT_EQ(statePane(), "状态:正在控制");
  // The phrases must be loaded before this automatic start, or the recognizer would get an
  // incomplete list.
  EXPECT_EQ(recognizer.phrases, listenedFor());
}
