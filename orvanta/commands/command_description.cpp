/*
 * Words one command record for display, choosing by its type; unknown types and click kinds get a
 * fallback text instead of an error.
 */
#include "orvanta/commands/command_description.h"

#include "orvanta/commands/key_list.h"

namespace orvanta {

std::string describeCommand(const CommandRecord& r) {
  switch (static_cast<CommandType>(r.命令类型)) {
  case CommandType::OpenFile: return "打开 " + r.执行;
  case CommandType::OpenWebAddress: return "打开网址 " + r.执行;
  case CommandType::MouseClick: {
    static const char* const kClicks[] = {"单击", "双击", "右键单击", "右键双击"};
    const char* click = r.点击类型 >= 0 && r.点击类型 < 4 ? kClicks[r.点击类型] : "单击";
    return std::string(click) + " (" + std::to_string(r.横坐标) + ", " + std::to_string(r.纵坐标) + ")";
  }
  case CommandType::KeyCombination: {
    std::string keys;
    for (int code : {r.第一键, r.第二键, r.第三键}) {
      int entry = keyEntryOf(code);
      // Unset keys, unknown codes and entries without text are skipped, so Ctrl, kNoKey, A still
      // gives "Ctrl+A". The test on entry must come before it is used as an index.
      if (code == kNoKey || entry < 0 || keyList()[static_cast<std::size_t>(entry)].text.empty()) continue;
      keys += (keys.empty() ? "" : "+") + std::string(keyList()[static_cast<std::size_t>(entry)].text);
    }
    return keys.empty() ? "按键（没有设定）" : "按键 " + keys;
  }
  case CommandType::TypeText: return "输入 " + r.执行;
  case CommandType::BuiltIn: return "内置功能";
  }
  return "未知类型的命令";
}

} // namespace orvanta
