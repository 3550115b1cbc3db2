/*
 * Turns one matched library record into an effect on the desktop, chosen by the record's type. The
 * library must already stand on the record, since the fields are read from the current one and k
 * serves just the built-ins. The boolean result steers the caller: true ends its search for
 * further records with the same phrase, false lets it go on. Built-ins give false, so a caller
 * must also ask programEnded() after each record.
 */
#include "orvanta/voice/command_execution.h"

#include "common/lenient_number.h"
#include "common/numbered_file.h"

namespace orvanta {

namespace {

// Virtual-key codes of Ctrl and V, pressed together to paste.
constexpr int kVirtualKeyControl = 17;
constexpr int kVirtualKeyV = 86;

bool isType(double value, CommandType type) { return common::sameNumber(value, static_cast<int>(type)); }

} // namespace

bool CommandExecution::executeCommand(const CommandLibrary& library, int k) {
  double type = library.readNumber(CommandField::命令类型);
  if (isType(type, CommandType::OpenFile) || isType(type, CommandType::OpenWebAddress)) {
    services_.shell.open(library.readField(CommandField::执行));
    return true;
  }
  if (isType(type, CommandType::MouseClick)) return clickRecord(library);
  if (isType(type, CommandType::KeyCombination)) return pressKeyRecord(library);
  // The text is pasted, not typed key by key, so it must be on the clipboard before Ctrl+V; what
  // the clipboard held before is replaced.
  if (isType(type, CommandType::TypeText)) {
    services_.clipboard.setText(library.readField(CommandField::执行));
    services_.input.pressKeys({kVirtualKeyControl, kVirtualKeyV});
    return true;
  }
  // A built-in lets the caller's search go on, and so does a type that matches none of these,
  // which does nothing.
  if (isType(type, CommandType::BuiltIn)) runBuiltIn(k);
  return false;
}

// A number no int can hold (only a hand-made library has one) refuses the record: nothing is
// clicked or pressed, as for a key record without a valid combination.
bool CommandExecution::clickRecord(const CommandLibrary& library) {
  auto kind = common::wholeNumber(library.readNumber(CommandField::点击类型));
  auto x = common::wholeNumber(library.readNumber(CommandField::横坐标));
  auto y = common::wholeNumber(library.readNumber(CommandField::纵坐标));
  if (!kind || !x || !y) return false;
  // A kind that is none of the three named here comes out as a single left click.
  bool right = *kind == static_cast<int>(ClickKind::RightSingle) || *kind == static_cast<int>(ClickKind::RightDouble);
  bool twice = *kind == static_cast<int>(ClickKind::LeftDouble) || *kind == static_cast<int>(ClickKind::RightDouble);
  services_.input.click({*x, *y}, right ? platform::MouseButton::Right : platform::MouseButton::Left, twice ? 2 : 1);
  return true;
}

bool CommandExecution::pressKeyRecord(const CommandLibrary& library) {
  auto first = common::wholeNumber(library.readNumber(CommandField::第一键));
  auto second = common::wholeNumber(library.readNumber(CommandField::第二键));
  auto third = common::wholeNumber(library.readNumber(CommandField::第三键));
  if (!first || !second || !third) return false;
  std::vector<int> keys;
  // Keys must fill the places from the first on: 17, 86 and no third key press {17, 86}, while a
  // third key without a second is refused.
  if (*second == kNoKey && *third == kNoKey) keys = {*first};
  else if (*third == kNoKey) keys = {*first, *second};
  else if (*first != kNoKey && *second != kNoKey) keys = {*first, *second, *third};
  else return false; // no valid combination: nothing is pressed
  services_.input.pressKeys(keys);
  return true;
}

// Commands registered through setBuiltIn are looked up first and take the place of a switch case
// with the same number. A number with neither does nothing.
void CommandExecution::runBuiltIn(int k) {
  if (auto command = menuCommands_.find(k); command != menuCommands_.end()) {
    command->second();
    return;
  }
  // The outcome is heard, not shown: a false result for 39 speaks "清除历史记录 失败".
  auto speakResult = [&](const char* action, bool succeeded) {
    synthesizer_.speak(std::string(action) + (succeeded ? " 成功" : " 失败"));
  };
  switch (k) {
  case 1: window_.setCommandListShown(true); break;
  case 2: window_.setCommandListShown(false); break;
  case 3: view_.setMode(Mode::Typing); break;
  case 4: view_.setMode(Mode::Control); break;
  case 5: view_.setMode(Mode::Mixed); break;
  case 8: control_.stopControl(); break;
  case 9:
  case 10: window_.toggleVisibility(); break;
  case 11:
    // Set before quit(), so that code run from inside quit() already sees the program as ended.
    // Dispatch then refuses every further phrase.
    programEnded_ = true;
    window_.quit();
    break;
  case 24: window_.nextSkin(); break;
  case 25: saveSnapshot(); break;
  case 26: window_.activateHiddenLink(); break;
  case 27: askThenRequest("确定要 关机 吗?", platform::PowerAction::ShutDown); break;
  case 28: askThenRequest("确定要 重启 吗?", platform::PowerAction::Restart); break;
  case 29: askThenRequest("确定要 注销 吗?", platform::PowerAction::LogOff); break;
  case 30: askThenRequest("确定要 待机 吗?", platform::PowerAction::Standby); break;
  case 31: services_.volume.setMuted(true); break;
  case 32: services_.volume.setMuted(false); break;
  case 33: services_.screen.lock(); break;
  case 34: services_.screen.switchOff(); break;
  case 35: window_.toggleOnTop(); break;
  case 36: // the open-with dialog and the Internet options have no counterpart on this desktop
  case 37: dialogs_.messageBox("这项功能在本系统上没有对应的程序。", ui::kIconInformation, "提示:"); break;
  case 38: services_.shell.open(services_.desktop.favoritesFolder().string()); break;
  case 39: speakResult("清除历史记录", services_.housekeeping.clearRecentDocuments()); break;
  case 40: speakResult("删除临时文件", services_.housekeeping.deleteTemporaryFiles()); break;
  case 41: window_.stepVolume(true); break;
  case 42: window_.stepVolume(false); break;
  // Without the chat relay this built-in presses nothing.
  case 43:
    if (view_.chatRelayOn()) typing_.clickChatSend();
    break;
  // 6 and 7 act in the dispatch; 12 to 23 run what setBuiltIn gave them; 17
  // and past 43 have no action
  default: break;
  }
}

// Only a yes requests the power action; any other answer leaves the computer as it is.
void CommandExecution::askThenRequest(const char* question, platform::PowerAction action) {
  if (dialogs_.messageBox(question, ui::kYesNo | ui::kIconQuestion, "询问:") == ui::kAnswerYes)
    services_.power.request(action);
}

void CommandExecution::saveSnapshot() {
  services_.screen.saveSnapshot(common::firstFreeNumberedPath(services_.desktop.desktopFolder(), "屏幕快照", ".jpg"));
}

} // namespace orvanta
