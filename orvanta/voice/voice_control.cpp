#include "orvanta/voice/voice_control.h"

#include "orvanta/shell/main_window_design.h"

namespace orvanta {

VoiceControl::VoiceControl(ui::Window& mainWindow, ui::TrayIcon& tray, ui::Dialogs& dialogs,
                           speech::Recognizer& recognizer, const PhraseList& phrases, Icons icons,
                           std::function<void()> showEngineHints)
    : window_(mainWindow), tray_(tray), dialogs_(dialogs), recognizer_(recognizer), phrases_(phrases),
      icons_(std::move(icons)), showEngineHints_(std::move(showEngineHints)) {
  window_.menuItem("开始控制").on(ui::Event::Clicked, [this] { startControl(); });
  window_.menuItem("暂停控制").on(ui::Event::Clicked, [this] { pauseControl(); });
  window_.menuItem("继续控制").on(ui::Event::Clicked, [this] { continueControl(); });
  window_.menuItem("停止控制").on(ui::Event::Clicked, [this] { stopControl(); });
  window_.get("英文单选框").on(ui::Event::Clicked, [this] { switchLanguage(speech::kEnglish); });
  window_.get("中文单选框").on(ui::Event::Clicked, [this] { switchLanguage(speech::kChinese); });
}

std::string VoiceControl::stateText() const {
  return window_.get<ui::StatusBar>("状态条1").paneText(kStatePane);
}

bool VoiceControl::isPresent() const { return !window_.menuItem("开始控制").isEnabled(); }

int VoiceControl::language() const {
  return window_.get<ui::CheckBox>("中文单选框").isChecked() ? speech::kChinese : speech::kEnglish;
}

void VoiceControl::startControl() {
  int lang = language();
  if (!recognizer_.start(lang)) {
    dialogs_.messageBox(lang == speech::kEnglish ? "您的电脑没有安装 英文识别引擎, 请下载安装后再开始控制"
                                                 : "您的电脑没有安装 英文识别引擎 和 中文识别补丁, 请下载安装后再开始控制");
    showEngineHints_();
    return;
  }
  recognizer_.setPhraseList(phrases_.phrases());
  show(Row::Running);
}

void VoiceControl::pauseControl() { show(Row::Paused); }
void VoiceControl::continueControl() { show(Row::Running); }

void VoiceControl::stopControl() {
  if (!recognizer_.stop()) {
    dialogs_.messageBox("停止语音识别失败");
    return;
  }
  show(Row::Stopped);
}

void VoiceControl::switchLanguage(int lang) {
  if (!isPresent()) return;
  recognizer_.stop();
  recognizer_.start(lang);
}

void VoiceControl::show(Row row) {
  window_.menuItem("开始控制").setEnabled(row == Row::Stopped);
  window_.menuItem("暂停控制").setEnabled(row == Row::Running);
  window_.menuItem("继续控制").setEnabled(row == Row::Paused);
  window_.menuItem("停止控制").setEnabled(row != Row::Stopped);
  std::string_view text = row == Row::Running ? kStateRunning : row == Row::Paused ? kStatePaused : kStateStopped;
  window_.get<ui::StatusBar>("状态条1").setPaneText(kStatePane, std::string(text));
  tray_.setIcon(row == Row::Running ? icons_.active : icons_.idle);
  tray_.setTooltip(std::string(kProgramTitle) + "\r\n" + std::string(text));
}

} // namespace orvanta
