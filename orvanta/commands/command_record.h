#pragma once
// One record of the command library: a voice phrase bound to one action.

#include <array>
#include <string>
#include <string_view>

namespace orvanta {

enum class CommandType : int {
  OpenFile = 0,
  OpenWebAddress = 1,
  MouseClick = 2,
  KeyCombination = 3,
  TypeText = 4,
  BuiltIn = 5,
};

enum class ClickKind : int {
  LeftSingle = 0,
  LeftDouble = 1,
  RightSingle = 2,
  RightDouble = 3,
};

// The nine fields in table order.
enum class CommandField : int { 命令类型, 语音命令, 执行, 横坐标, 纵坐标, 点击类型, 第一键, 第二键, 第三键 };

inline constexpr std::array<std::string_view, 9> kFieldNames = {
    "命令类型", "语音命令", "执行", "横坐标", "纵坐标", "点击类型", "第一键", "第二键", "第三键"};

inline std::string_view fieldName(CommandField field) { return kFieldNames[static_cast<int>(field)]; }
inline bool isTextField(CommandField field) {
  return field == CommandField::语音命令 || field == CommandField::执行;
}

inline constexpr int kNoKey = -1;

// Fields a record's type does not use stay empty or 0.
struct CommandRecord {
  int 命令类型 = 0;
  std::string 语音命令;
  std::string 执行;
  int 横坐标 = 0;
  int 纵坐标 = 0;
  int 点击类型 = 0;
  int 第一键 = 0;
  int 第二键 = 0;
  int 第三键 = 0;

  bool operator==(const CommandRecord&) const = default;
};

} // namespace orvanta
