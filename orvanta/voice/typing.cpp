#include "orvanta/voice/typing.h"

namespace orvanta {

namespace {
constexpr int kVirtualKeyControl = 17;
constexpr int kVirtualKeyV = 86;
constexpr int kDetectionIntervalMs = 100;
} // namespace

Typing::Typing(ui::Window& mainWindow, ui::Dialogs& dialogs, platform::Clipboard& clipboard, platform::Input& input,
               platform::ForeignWindows& foreignWindows, std::function<bool()> controlRunning,
               std::function<void()> startControl)
    : window_(mainWindow), dialogs_(dialogs), clipboard_(clipboard), input_(input), foreignWindows_(foreignWindows),
      controlRunning_(std::move(controlRunning)), startControl_(std::move(startControl)) {
  window_.get("ＱＱ聊天选择框").on(ui::Event::Clicked, [this] { chatRelayToggle(); });
  window_.get("时钟1").on(ui::Event::TimerTick, [this] { detectChatWindows(); });
}

void Typing::log(const std::string& text) { window_.get<ui::EditBox>("编辑框1").append(text + "\r\n"); }

void Typing::paste(const std::string& text) {
  clipboard_.setText(text);
  input_.pressKeys({kVirtualKeyControl, kVirtualKeyV});
}

void Typing::typeInTypingMode(const std::string& text) {
  log(text);
  paste(text);
}

void Typing::typeWhenUnmatched(const std::string& text) {
  if (window_.focusedControl() != "编辑框1") paste(text);
  log(text);
}

void Typing::relayToChat(const std::string& text) {
  foreignWindows_.insertText(chat_.inputBox, text);
  log(text);
}

void Typing::clickChatSend() { foreignWindows_.pressButton(chat_.sendButton); }

void Typing::chatRelayToggle() {
  window_.get<ui::Timer>("时钟1").setInterval(kDetectionIntervalMs);
  chat_ = {};
  if (window_.get<ui::CheckBox>("ＱＱ聊天选择框").isChecked())
    dialogs_.messageBox("请将鼠标指向QQ 文字输入框 和 发送按钮", ui::kIconInformation, "操作提示:");
}

void Typing::detectChatWindows() {
  using platform::ControlKind;
  platform::ForeignWindow under = foreignWindows_.windowUnderPointer();
  if (under.handle != 0 && under.kind == ControlKind::TextInput && under.text.empty()) chat_.inputBox = under.handle;
  under = foreignWindows_.windowUnderPointer();
  if (under.handle != 0 && under.kind == ControlKind::PushButton && under.text == "发送(S)")
    chat_.sendButton = under.handle;
  if (chat_.inputBox == 0 || chat_.sendButton == 0) return;

  window_.get<ui::Timer>("时钟1").setInterval(0);
  if (!controlRunning_()) startControl_();
  dialogs_.messageBox("你可以语音打字聊天了哟!", ui::kIconInformation, "温馨提示:");
}

} // namespace orvanta
