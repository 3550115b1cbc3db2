/*
 * Checks how the chat relay finds its two target windows and passes text to them. Clicking the box
 * starts a timer, each tick looks at the window under the pointer, and the timer stops once an
 * empty input box and a send button are both known. Clearing the box forgets both and searches
 * again.
 */
#include "tests/orvanta/voice_fixture.h"

using platform::ControlKind;
using testing_support::VoiceTest;

class ChatRelayTest : public VoiceTest {
protected:
  // The window must be in place before the tick, which samples it once.
  void point(platform::ForeignWindow w) {
    fakes.foreignWindows.underPointer = w;
    window().get<ui::Timer>("时钟1").tick();
  }
  ui::Timer& timer() { return window().get<ui::Timer>("时钟1"); }
};

TEST_F(ChatRelayTest, CheckingTheBoxStartsDetectionAndFindingBothStartsControl) {
  start();
  window().get<ui::CheckBox>("ＱＱ聊天选择框").userClick();
  EXPECT_EQ(timer().interval(), 100);
  ASSERT_EQ(messageTexts(), std::vector<std::string>{"请将鼠标指向QQ 文字输入框 和 发送按钮"});
  EXPECT_EQ(toolkit.dialogs().messageBoxes[0].title, "操作提示:");
  EXPECT_EQ(toolkit.dialogs().messageBoxes[0].flags, 64);

  point({5, ControlKind::PushButton, "发送(S)"}); // either order
  point({6, ControlKind::TextInput, "有字"}); // an input box with text is not the one
  point({7, ControlKind::Other, "发送(S)"}); // a label is not the button
  point({7, ControlKind::Other, ""});
  EXPECT_EQ(timer().interval(), 100);
  // Handle 5 was kept through the rejected windows, so this empty input box completes the pair and
  // stops the timer.
  point({8, ControlKind::TextInput, ""});
  EXPECT_EQ(timer().interval(), 0);
  EXPECT_EQ(program->typing().chatWindows().inputBox, 8u);
  EXPECT_EQ(program->typing().chatWindows().sendButton, 5u);
  // No startControl() was called here; finding the pair started control.
  EXPECT_EQ(statePane(), "状态:正在控制");
  EXPECT_EQ(messageTexts().back(), "你可以语音打字聊天了哟!");
  EXPECT_EQ(toolkit.dialogs().messageBoxes.back().title, "温馨提示:");
}

TEST_F(ChatRelayTest, ClearingTheBoxDetectsAgainWithoutAMessage) {
  start();
  startControl();
  window().get<ui::CheckBox>("ＱＱ聊天选择框").userClick();
  point({8, ControlKind::TextInput, ""});
  point({5, ControlKind::PushButton, "发送(S)"});
  // Drops the messages of the first detection, so the next check sees only what clearing the box
  // causes.
  toolkit.dialogs().messageBoxes.clear();
  window().get<ui::CheckBox>("ＱＱ聊天选择框").userClick();
  EXPECT_TRUE(messageTexts().empty());
  EXPECT_EQ(timer().interval(), 100);
  EXPECT_EQ(program->typing().chatWindows().inputBox, 0u) << "the handles are forgotten";
  point({8, ControlKind::TextInput, ""});
  point({5, ControlKind::PushButton, "发送(S)"});
  EXPECT_EQ(messageTexts(), std::vector<std::string>{"你可以语音打字聊天了哟!"});
}

TEST_F(ChatRelayTest, RelayingBeforeTheWindowsAreFoundStillLogs) {
  start();
  startControl();
  window().get<ui::CheckBox>("ＱＱ聊天选择框").userClick();
  // Neither window has been pointed at, so the text goes to handle 0; the log entry does not
  // depend on a found window.
  program->typing().relayToChat("丢了");
  EXPECT_EQ(log(), "丢了\r\n");
  EXPECT_EQ(fakes.foreignWindows.insertedTexts.size(), 1u);
  EXPECT_EQ(fakes.foreignWindows.insertedTexts[0].first, 0u);
}
