/*
 * Puts recognized text into the focused window by pasting, or into a chat window by its handle,
 * and logs each line. The chat handles are found by a timer that looks under the mouse pointer;
 * relayToChat and clickChatSend then use the handles it stored. Ticking the relay box starts that
 * timer, and finding both handles stops it.
 */
#include "orvanta/voice/typing.h"

namespace orvanta {

namespace {
constexpr int kVirtualKeyControl = 17;
constexpr int kVirtualKeyV = 86;
constexpr int kDetectionIntervalMs = 100;
} // namespace

Typing::Typing(MainView& view, ui::Dialogs& dialogs, platform::Clipboard& clipboard, platform::Input& input,
               platform::ForeignWindows& foreignWindows, std::function<bool()> controlRunning,
               std::function<void()> startControl)
    : view_(view), dialogs_(dialogs), clipboard_(clipboard), input_(input), foreignWindows_(foreignWindows),
      controlRunning_(std::move(controlRunning)), startControl_(std::move(startControl)) {
  view_.on(MainControl::ChatRelay, [this] { chatRelayToggle(); });
  view_.on(MainControl::ChatDetectionTimer, [this] { detectChatWindows(); });
}

void Typing::paste(const std::string& text) {
  clipboard_.setText(text);
  input_.pressKeys({kVirtualKeyControl, kVirtualKeyV});
}

void Typing::typeInTypingMode(const std::string& text) {
  view_.appendLog(text);
  paste(text);
}

void Typing::typeWhenUnmatched(const std::string& text) {
  // With the log focused, a paste would land in the log itself and the line would stand there
  // twice.
  if (!view_.logHasFocus()) paste(text);
  view_.appendLog(text);
}

void Typing::relayToChat(const std::string& text) {
  foreignWindows_.insertText(chat_.inputBox, text);
  view_.appendLog(text);
}

void Typing::clickChatSend() { foreignWindows_.pressButton(chat_.sendButton); }

void Typing::chatRelayToggle() {
  view_.setChatDetectionInterval(kDetectionIntervalMs);
  // The old handles are forgotten, so both controls must be pointed at again.
  chat_ = {};
  if (view_.chatRelayOn())
    dialogs_.messageBox("请将鼠标指向QQ 文字输入框 和 发送按钮", ui::kIconInformation, "操作提示:");
}

// The pointer rests on one control at a time, so the handles usually come from different ticks and
// are kept in chat_ between them. An input box counts only while it is empty, a button only with
// this exact caption.
void Typing::detectChatWindows() {
  using platform::ControlKind;
  platform::ForeignWindow under = foreignWindows_.windowUnderPointer();
  if (under.handle != 0 && under.kind == ControlKind::TextInput && under.text.empty()) chat_.inputBox = under.handle;
  under = foreignWindows_.windowUnderPointer();
  if (under.handle != 0 && under.kind == ControlKind::PushButton && under.text == "发送(S)")
    chat_.sendButton = under.handle;
  if (chat_.inputBox == 0 || chat_.sendButton == 0) return;

  // Stopped before the message, or ticks while it is open could find both handles set and repeat
  // it.
  view_.setChatDetectionInterval(0);
  if (!controlRunning_()) startControl_();
  dialogs_.messageBox("你可以语音打字聊天了哟!", ui::kIconInformation, "温馨提示:");
}

} // namespace orvanta
