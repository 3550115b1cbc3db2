/*
 * Feeds phrases to the whole program through the fake recognizer and checks what each one causes
 * in the log, status pane, command list and fake platform services. A test first calls start(),
 * which builds the program, then startControl(), and only then say(). The mode, the focused
 * control and whether control is paused decide if a phrase runs a record, is typed or is dropped.
 * Log text and recorded key presses pile up within a test, so later expectations include what
 * earlier phrases left.
 */
#include "tests/orvanta/voice_fixture.h"

using orvanta::CommandRecord;
using testing_support::VoiceTest;

class DispatchTest : public VoiceTest {
protected:
  // The row is zero-based, one below the record's ordinal: phrase(6) selects row 5.
  int selectedLine() { return window().get<ui::ListBox>("列表框1").selection(); }
  void selectMode(const char* mode) { window().get<ui::CheckBox>(mode).setChecked(true); }
  std::vector<std::vector<int>>& keys() { return fakes.input.keyPresses; }
};

TEST_F(DispatchTest, PauseAndContinue) {
  start();
  startControl();
  say(phrase(6));
  EXPECT_EQ(statePane(), "状态:暂停控制");
  EXPECT_EQ(selectedLine(), 5);
  say(phrase(6));
  EXPECT_EQ(log(), "[暂停控制]\r\n[暂停控制]\r\n") << "pausing again logs again";

  say("复制");
  // Phrase 8 stops control when it is heard while control runs; here even that has no effect, and
  // the pane must still say paused.
  say(phrase(8));
  EXPECT_EQ(log(), "[暂停控制]\r\n[暂停控制]\r\n") << "while paused nothing else acts or logs";
  EXPECT_TRUE(keys().empty());
  EXPECT_EQ(statePane(), "状态:暂停控制");

  say(phrase(7));
  EXPECT_EQ(statePane(), "状态:正在控制");
  EXPECT_EQ(selectedLine(), 6);
  say(phrase(7));
  EXPECT_EQ(log(), "[暂停控制]\r\n[暂停控制]\r\n[继续控制]\r\n[继续控制]\r\n")
      << "the continue phrase while running is an ordinary command without an action";
  EXPECT_EQ(statePane(), "状态:正在控制");
}

TEST_F(DispatchTest, CommandsRunInMixedAndControlMode) {
  start();
  startControl();
  say("打开终端");
  EXPECT_EQ(fakes.shell.opened, std::vector<std::string>{"/usr/bin/x-terminal-emulator"});
  EXPECT_EQ(log(), "[打开终端]\r\n");
  EXPECT_EQ(selectedLine(), 44);
  EXPECT_EQ(program->state().library.currentOrdinal(), 45);
  EXPECT_TRUE(fakes.clipboard.heldText.empty()) << "a matched command is not typed";

  say(phrase(4)); // voice control mode
  EXPECT_TRUE(checked("语音控制单选框"));
  EXPECT_FALSE(checked("混合模式单选框"));
  say("复制");
  // 17, 67 is Ctrl+C. Comparing the whole list also proves that opening the terminal pressed no
  // keys.
  EXPECT_EQ(keys(), (std::vector<std::vector<int>>{{17, 67}}));
}

TEST_F(DispatchTest, UnmatchedPhrases) {
  start({{4, "外来的话", "x"}});
  program->state().phrases.append("只在列表里"); // a phrase the library no longer holds
  startControl();
  selectMode("语音控制单选框");
  say("只在列表里");
  EXPECT_EQ(log(), "") << "voice control ignores what matches no record";

  selectMode("混合模式单选框");
  say("只在列表里");
  EXPECT_EQ(log(), "只在列表里\r\n");
  // The journal keeps calls to different services in one sequence. The clipboard must be filled
  // before 17, 86 (Ctrl+V), or the old contents would be pasted.
  EXPECT_EQ(fakes.journal.calls, (std::vector<std::string>{"clipboard.setText 只在列表里", "input.pressKeys 17 86"}));

  window().setFocusedControl("编辑框1");
  say("只在列表里");
  EXPECT_EQ(log(), "只在列表里\r\n只在列表里\r\n") << "with the focus in the log it is logged once, not pasted";
  // The one press is the paste from before the focus moved into the log.
  EXPECT_EQ(keys().size(), 1u);
}

TEST_F(DispatchTest, VoiceTypingTypesEverythingButItsFewCommands) {
  start();
  startControl();
  say(phrase(3));
  EXPECT_TRUE(checked("语音打字单选框"));

  say("打开终端");
  EXPECT_TRUE(fakes.shell.opened.empty()) << "typed, not executed";
  EXPECT_EQ(fakes.clipboard.heldText, "打开终端");
  // A command is logged in brackets, typed text without them, so the log tells which way a phrase
  // went.
  EXPECT_EQ(log(), "[语音打字模式]\r\n打开终端\r\n");

  window().setFocusedControl("编辑框1");
  say("复制");
  EXPECT_EQ(keys().back(), (std::vector<int>{17, 86})) << "voice typing pastes even into the log";

  // Phrases 5, 4 and 8 must each work from within voice typing, so phrase 3 returns to that mode
  // before the next one is tried.
  say(phrase(5));
  EXPECT_TRUE(checked("混合模式单选框"));
  EXPECT_EQ(selectedLine(), 4);
  say(phrase(3));
  say(phrase(4));
  EXPECT_TRUE(checked("语音控制单选框"));
  say(phrase(3));
  say(phrase(8));
  EXPECT_EQ(statePane(), "状态:停止控制");
  EXPECT_TRUE(log().ends_with("[停止控制]\r\n"));
}

TEST_F(DispatchTest, VoiceTypingRelaysToTheChatWindow) {
  start();
  startControl();
  fakes.foreignWindows.underPointer = {11, platform::ControlKind::TextInput, ""};
  window().get<ui::CheckBox>("ＱＱ聊天选择框").userClick();
  window().get<ui::Timer>("时钟1").tick();
  fakes.foreignWindows.underPointer = {22, platform::ControlKind::PushButton, "发送(S)"};
  // One tick examines one window, so the input box and the button need a tick each.
  window().get<ui::Timer>("时钟1").tick();
  say(phrase(3));

  say("你好");
  say(phrase(43));
  // A single insertion shows that the send phrase pressed button 22 and was not itself sent as
  // text.
  EXPECT_EQ(fakes.foreignWindows.insertedTexts, (std::vector<std::pair<platform::WindowHandle, std::string>>{{11, "你好"}}));
  EXPECT_EQ(fakes.foreignWindows.pressedButtons, std::vector<platform::WindowHandle>{22});
  EXPECT_TRUE(log().ends_with("你好\r\n")) << "the send phrase adds nothing to the log";
}

TEST_F(DispatchTest, DigitDictationComesBeforeVoiceTyping) {
  orvanta::SettingsFile settings(folder.path());
  settings.writeText(orvanta::settings::kDigitRangeStart, "1");
  settings.writeText(orvanta::settings::kDigitRangeEnd, "20");
  settings.writeText(orvanta::settings::kDigitRangeStep, "1");
  start();
  startControl();
  fakes.foreignWindows.underPointer = {};
  window().get<ui::CheckBox>("ＱＱ聊天选择框").setChecked(true);
  selectMode("语音打字单选框");
  // Answers the modal window by clicking its button. It has to be set before the click on the
  // digit box, which opens that window.
  toolkit.onModal = [](ui::Window& w) { w.get("按钮1").click(); };
  window().get<ui::CheckBox>("专录数字选择框").userClick();

  for (const char* number : {"1", "20"}) say(number);
  EXPECT_EQ(log(), "1\r\n20\r\n");
  EXPECT_EQ(keys().size(), 2u) << "pasted even with the chat relay on";
  EXPECT_TRUE(fakes.foreignWindows.insertedTexts.empty());

  // Pause and continue go by place in the list, not by wording: with start 1 and step 1, place 6
  // holds 1 + 5 = "6" and place 7 holds "7".
  say("6");
  EXPECT_EQ(statePane(), "状态:暂停控制") << "the sixth number is the pause phrase now";
  say("7");
  EXPECT_EQ(statePane(), "状态:正在控制");
}

TEST_F(DispatchTest, TiesBetweenRecords) {
  // Record 100 shares the phrase of built-in 24 (type 5): the built-in runs, then record 100.
  // Record 101 is a key record that presses nothing, so record 102 with the same phrase runs.
  start({{3, "更换皮肤", "", 0, 0, 0, 17, 83, -1},
         {3, "两条", "", 0, 0, 0, -1, -1, 65},
         {4, "两条", "第二条"},
         {4, "两条", "第三条"}});
  startControl();
  say("更换皮肤");
  EXPECT_EQ(keys(), (std::vector<std::vector<int>>{{17, 83}}));
  // Both records are logged, although only record 100 presses keys.
  EXPECT_EQ(log(), "[更换皮肤]\r\n[更换皮肤]\r\n");

  say("两条");
  // Had the search gone on to record 103, the clipboard would hold 第三条 instead.
  EXPECT_EQ(fakes.clipboard.heldText, "第二条") << "the first record that did something ends the search";
  EXPECT_EQ(program->state().library.currentOrdinal(), 102);
  EXPECT_EQ(window().get<ui::ListBox>("列表框1").selection(), 101);
}

TEST_F(DispatchTest, QuittingEndsTheDispatchAtOnce) {
  // Record 100 shares the phrase of built-in 11: the program ends before it can run, and a
  // phrase heard after the quit is not acted on either.
  start({{0, "退出程序", "/usr/bin/true"}});
  startControl();
  say("退出程序");
  say("打开终端");
  EXPECT_EQ(toolkit.exitCode(), 0);
  EXPECT_TRUE(fakes.shell.opened.empty());
  EXPECT_EQ(log(), "[退出程序]\r\n");
}

TEST_F(DispatchTest, BuiltInsAtOrdinal17AndPast43DoNothingButLog) {
  start({{5, "假内置", "说明"}});
  startControl();
  say(phrase(17));
  say("假内置");
  // Type 5 alone gives a record no action: the added one sits at ordinal 100, where no built-in
  // exists.
  EXPECT_EQ(log(), "[保留命令]\r\n[假内置]\r\n");
  EXPECT_TRUE(fakes.journal.calls.empty());
}

TEST_F(DispatchTest, TheObserverHearsEachPhraseAfterItActed) {
  start();
  startControl();
  std::vector<std::string> seen;
  // Each entry captures the log and pane as they are during the call. An observer called too early
  // would record an empty log and 正在控制 for the pause phrase.
  program->dispatch().setObserver([&](const std::string& text) { seen.push_back(text + "|" + log() + "|" + statePane()); });
  say(phrase(6));
  // Unmatched and heard while paused, this changes nothing, yet the observer is still told.
  say("不在列表里");
  EXPECT_EQ(seen, (std::vector<std::string>{"暂停控制|[暂停控制]\r\n|状态:暂停控制",
                                            "不在列表里|[暂停控制]\r\n|状态:暂停控制"}));
}
