#include "orvanta/commands/command_rules.h"

#include <string>

namespace orvanta {

using ui::Notice;

std::optional<Notice> checkPhraseNotEmpty(std::string_view phrase) {
  if (phrase.empty()) return Notice{"请输入语音命令！"};
  return std::nullopt;
}

std::optional<Notice> findDuplicatePhrase(CommandLibrary& library, std::string_view phrase) {
  library.goFirst();
  for (int i = 0, n = library.recordCount(); i < n; ++i) {
    if (library.readField(CommandField::语音命令) == phrase)
      return Notice{"“" + std::string(phrase) + "”已经被使用,请换成其他文字!", ui::kIconStop, "命令重复:"};
    library.skip(1);
  }
  return std::nullopt;
}

std::optional<Notice> checkAddableRecord(const CommandRecord& record) {
  switch (static_cast<CommandType>(record.命令类型)) {
  case CommandType::OpenFile:
    if (record.执行.empty()) return Notice{"无文件路径！"};
    break;
  case CommandType::OpenWebAddress:
    if (record.执行.empty()) return Notice{"无网址！"};
    break;
  case CommandType::TypeText:
    if (record.执行.empty()) return Notice{"无代称文字！"};
    break;
  case CommandType::BuiltIn:
    return Notice{"未经软件作者允许，内置命令不能添加！"};
  default:
    break;
  }
  return std::nullopt;
}

std::optional<Notice> checkDeletable(const CommandLibrary& library) {
  if (library.currentOrdinal() < kFirstDeletableOrdinal) return Notice{"100号以前的命令不能删除！"};
  return std::nullopt;
}

Notice addCommand(CommandLibrary& library, const CommandRecord& record) {
  if (auto refused = checkPhraseNotEmpty(record.语音命令)) return *refused;
  if (auto refused = findDuplicatePhrase(library, record.语音命令)) return *refused;
  if (auto refused = checkAddableRecord(record)) return *refused;
  return Notice{library.append(record) ? "添加成功！" : "添加失败！"};
}

} // namespace orvanta
