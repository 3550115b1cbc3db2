#include "orvanta/voice/command_execution.h"

#include "common/lenient_number.h"
#include "common/numbered_file.h"

#include <cmath>

namespace orvanta {

namespace {

constexpr int kVirtualKeyControl = 17;
constexpr int kVirtualKeyV = 86;

int wholeNumber(double value) { return static_cast<int>(std::trunc(value)); }

bool isType(double value, CommandType type) { return common::sameNumber(value, static_cast<int>(type)); }

} // namespace

bool CommandExecution::executeCommand(const CommandLibrary& library, int k) {
  double type = library.readNumber(CommandField::命令类型);
  if (isType(type, CommandType::OpenFile) || isType(type, CommandType::OpenWebAddress)) {
    services_.shell.open(library.readField(CommandField::执行));
    return true;
  }
  if (isType(type, CommandType::MouseClick)) {
    int kind = wholeNumber(library.readNumber(CommandField::点击类型));
    bool right = kind == static_cast<int>(ClickKind::RightSingle) || kind == static_cast<int>(ClickKind::RightDouble);
    bool twice = kind == static_cast<int>(ClickKind::LeftDouble) || kind == static_cast<int>(ClickKind::RightDouble);
    services_.input.click({wholeNumber(library.readNumber(CommandField::横坐标)),
                           wholeNumber(library.readNumber(CommandField::纵坐标))},
                          right ? platform::MouseButton::Right : platform::MouseButton::Left, twice ? 2 : 1);
    return true;
  }
  if (isType(type, CommandType::KeyCombination)) return pressKeyRecord(library);
  if (isType(type, CommandType::TypeText)) {
    services_.clipboard.setText(library.readField(CommandField::执行));
    services_.input.pressKeys({kVirtualKeyControl, kVirtualKeyV});
    return true;
  }
  if (isType(type, CommandType::BuiltIn)) runBuiltIn(k);
  return false;
}

bool CommandExecution::pressKeyRecord(const CommandLibrary& library) {
  auto key = [&](CommandField field) { return wholeNumber(library.readNumber(field)); };
  int first = key(CommandField::第一键), second = key(CommandField::第二键), third = key(CommandField::第三键);
  std::vector<int> keys;
  if (second == kNoKey && third == kNoKey) keys = {first};
  else if (third == kNoKey) keys = {first, second};
  else if (first != kNoKey && second != kNoKey) keys = {first, second, third};
  else return false; // no valid combination: nothing is pressed
  services_.input.pressKeys(keys);
  return true;
}

void CommandExecution::runBuiltIn(int k) {
  ui::Window& w = main_.window();
  auto selectMode = [&](const char* mode) { w.get<ui::CheckBox>(mode).setChecked(true); };
  auto speakResult = [&](const char* action, bool succeeded) {
    synthesizer_.speak(std::string(action) + (succeeded ? " 成功" : " 失败"));
  };
  switch (k) {
  case 1: main_.setCommandListShown(true); break;
  case 2: main_.setCommandListShown(false); break;
  case 3: selectMode("语音打字单选框"); break;
  case 4: selectMode("语音控制单选框"); break;
  case 5: selectMode("混合模式单选框"); break;
  case 8: control_.stopControl(); break;
  case 9:
  case 10: main_.toggleVisibility(); break;
  case 11:
    programEnded_ = true;
    main_.quit();
    break;
  case 12: tools_.openScreenCapture(); break;
  case 13: tools_.openReadAloud(); break;
  case 14: tools_.openConversation(); break;
  case 15: tools_.openDictionary(); break;
  case 16: tools_.toggleNewsStrip(); break;
  case 18: tools_.openHistoryToday(); break;
  case 19:
  case 20: tools_.toggleRecording(); break;
  case 21: tools_.openTranslation(); break;
  case 22: tools_.openWeather(); break;
  case 23: tools_.openCalendar(); break;
  case 24: main_.nextSkin(); break;
  case 25: saveSnapshot(); break;
  case 26: w.get("超级链接框1").click(); break;
  case 27: askThenRequest("确定要 关机 吗?", platform::PowerAction::ShutDown); break;
  case 28: askThenRequest("确定要 重启 吗?", platform::PowerAction::Restart); break;
  case 29: askThenRequest("确定要 注销 吗?", platform::PowerAction::LogOff); break;
  case 30: askThenRequest("确定要 待机 吗?", platform::PowerAction::Standby); break;
  case 31: services_.volume.setMuted(true); break;
  case 32: services_.volume.setMuted(false); break;
  case 33: services_.screen.lock(); break;
  case 34: services_.screen.switchOff(); break;
  case 35: main_.toggleOnTop(); break;
  case 36: // the open-with dialog and the Internet options have no counterpart on this desktop
  case 37: dialogs_.messageBox("这项功能在本系统上没有对应的程序。", ui::kIconInformation, "提示:"); break;
  case 38: services_.shell.open(services_.desktop.favoritesFolder().string()); break;
  case 39: speakResult("清除历史记录", services_.housekeeping.clearRecentDocuments()); break;
  case 40: speakResult("删除临时文件", services_.housekeeping.deleteTemporaryFiles()); break;
  case 41: main_.stepVolume(true); break;
  case 42: main_.stepVolume(false); break;
  case 43:
    if (w.get<ui::CheckBox>("ＱＱ聊天选择框").isChecked()) typing_.clickChatSend();
    break;
  default: break; // 6 and 7 act in the dispatch; 17 and past 43 have no action
  }
}

void CommandExecution::askThenRequest(const char* question, platform::PowerAction action) {
  if (dialogs_.messageBox(question, ui::kYesNo | ui::kIconQuestion, "询问:") == ui::kAnswerYes)
    services_.power.request(action);
}

void CommandExecution::saveSnapshot() {
  services_.screen.saveSnapshot(common::firstFreeNumberedPath(services_.desktop.desktopFolder(), "屏幕快照", ".jpg"));
}

} // namespace orvanta
