/*
 * Connects the two check boxes to the settings and to the desktop's autostart entry. bind shows
 * the stored state once; from then on each click goes through the matching clicked method, which
 * stores the choice first and reports afterwards.
 */
#include "orvanta/commands/start_options.h"

namespace orvanta {

namespace {

constexpr const char* kEntryName = "Orvanta";
constexpr const char* kEntryDescription = "语音控制";
constexpr const char* kTitle = "温馨提示:";

} // namespace

void StartOptions::bind(ui::CheckBox& startWithSession, ui::CheckBox& autoControl) {
  startWithSession.setChecked(settings_.read(settings::kStartWithSession));
  autoControl.setChecked(settings_.read(settings::kAutoControl));
  // The handlers keep references to the box and to this object, so both must live as long as
  // clicks can arrive.
  startWithSession.on(ui::Event::Clicked, [this, &startWithSession] { startWithSessionClicked(startWithSession.isChecked()); });
  autoControl.on(ui::Event::Clicked, [this, &autoControl] { autoControlClicked(autoControl.isChecked()); });
}

void StartOptions::startWithSessionClicked(bool on) {
  settings_.write(settings::kStartWithSession, on);
  if (on) {
    // Without a program path no entry is attempted and the failure message appears, so setProgram
    // must come before the first click.
    bool created = !program_.empty() && desktop_.createAutostartEntry(kEntryName, program_, kEntryDescription);
    dialogs_.messageBox(created ? "下次将随电脑 同时启动!" : "设置失败!", ui::kIconInformation, kTitle);
  } else {
    bool deleted = desktop_.deleteAutostartEntry(kEntryName);
    dialogs_.messageBox(deleted ? "已经取消 开机启动!" : "取消失败!", ui::kIconInformation, kTitle);
  }
}

void StartOptions::autoControlClicked(bool on) {
  settings_.write(settings::kAutoControl, on);
  dialogs_.messageBox(on ? "成功设置 自动控制!" : "已经取消 自动控制!", ui::kIconInformation, kTitle);
}

} // namespace orvanta
