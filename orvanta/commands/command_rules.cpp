/*
 * Checks what the user entered for a command and carries out the add or modify once the checks
 * pass. Each check returns a notice to show, or nullopt to go on, and addCommand and modifyCommand
 * stop at the first notice. The confirmation comes after the checks and directly before the write,
 * and a failed write adds the library's own reason to the message.
 */
#include "orvanta/commands/command_rules.h"

#include "orvanta/commands/phrase_list.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace orvanta {

using ui::Notice;

namespace {

// The code points of a UTF-8 text; a malformed byte counts as one code point of its own.
std::vector<char32_t> codePoints(std::string_view text) {
  std::vector<char32_t> points;
  for (size_t i = 0; i < text.size();) {
    auto byte = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the length: 110 for two bytes, 1110 for three, 11110 for
    // four. Other bytes stand alone.
    int length = byte < 0x80 ? 1 : byte >> 5 == 0x6 ? 2 : byte >> 4 == 0xE ? 3 : byte >> 3 == 0x1E ? 4 : 1;
    // A sequence cut off by the end of the text is taken byte by byte, which keeps the loop below
    // inside the text.
    if (i + static_cast<size_t>(length) > text.size()) length = 1;
    // The shift drops the length bits: for E4 B8 AD the mask is 0x0F, leaving 4, and two steps of
    // six bits give 0x4E2D.
    char32_t point = length == 1 ? byte : byte & (0x7F >> length);
    for (int k = 1; k < length; ++k) point = point << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    points.push_back(point);
    i += static_cast<size_t>(length);
  }
  return points;
}

// Letters, digits and the characters of every script; not blanks, symbols or punctuation.
bool canBeSaid(char32_t c) {
  if (c < 0x80) return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  // The gaps between the 0xFF.. ranges are deliberate: full-width digits and letters lie there and
  // can be said.
  bool punctuation = c <= 0xBF || (c >= 0x2000 && c <= 0x2BFF) || (c >= 0x3000 && c <= 0x303F) ||
                     (c >= 0xFE10 && c <= 0xFE6F) || (c >= 0xFF00 && c <= 0xFF0F) || (c >= 0xFF1A && c <= 0xFF20) ||
                     (c >= 0xFF3B && c <= 0xFF40) || (c >= 0xFF5B && c <= 0xFF65);
  return !punctuation;
}

// Looks only at what precedes the first colon, which must start with a letter: "mailto:x" passes,
// "9p:x" and ":x" do not.
bool hasScheme(std::string_view address) {
  size_t colon = address.find(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  auto isAlpha = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  std::string_view scheme = address.substr(0, colon);
  return isAlpha(scheme.front()) && std::all_of(scheme.begin(), scheme.end(), [&](char c) {
           return isAlpha(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
         });
}

std::string withReason(std::string message, const std::string& reason) {
  return reason.empty() ? message : message + "\n" + reason;
}

} // namespace

// Counts code points, not bytes: 100 Chinese characters take 300 bytes in UTF-8 and are still
// allowed.
bool isTooLongToSay(std::string_view phrase) { return codePoints(phrase).size() > static_cast<size_t>(kLongestPhrase); }

std::optional<Notice> checkPhrase(std::string_view phrase) {
  if (stripBlanks(phrase).empty()) return Notice{"请输入语音命令！"};
  if (isTooLongToSay(phrase)) return Notice{"语音命令太长了，最多" + std::to_string(kLongestPhrase) + "个字！"};
  auto points = codePoints(phrase);
  if (std::none_of(points.begin(), points.end(), canBeSaid))
    return Notice{"语音命令要有能说出来的文字，不能只有标点符号！"};
  return std::nullopt;
}

// Moves the library's cursor. addCommand can accept that because append goes to the end anyway; a
// caller about to change the current record must return to it first.
std::optional<Notice> findDuplicatePhrase(CommandLibrary& library, std::string_view phrase) {
  library.goFirst();
  for (int i = 0, n = library.recordCount(); i < n; ++i) {
    if (library.readField(CommandField::语音命令) == phrase)
      return Notice{"“" + std::string(phrase) + "”已经被使用,请换成其他文字!", ui::kIconStop, "命令重复:"};
    library.skip(1);
  }
  return std::nullopt;
}

std::optional<Notice> checkPageFields(const CommandRecord& record, Edit edit, ScreenExtent screen) {
  switch (static_cast<CommandType>(record.命令类型)) {
  case CommandType::OpenFile:
    if (record.执行.empty()) return Notice{"无文件路径！"};
    break;
  case CommandType::OpenWebAddress:
    if (record.执行.empty()) return Notice{"无网址！"};
    if (!hasScheme(record.执行))
      return Notice{"网址“" + record.执行 + "”缺少开头的“http://”或“https://”！"};
    break;
  case CommandType::MouseClick:
    // Positions count from 0, so a width of 1920 allows 0 to 1919, which is why the message shows
    // width - 1.
    if (screen.width > 0 && screen.height > 0 &&
        (record.横坐标 < 0 || record.横坐标 >= screen.width || record.纵坐标 < 0 || record.纵坐标 >= screen.height))
      return Notice{"坐标（" + std::to_string(record.横坐标) + ", " + std::to_string(record.纵坐标) +
                    "）不在屏幕上：横坐标应在0到" + std::to_string(screen.width - 1) + "之间，纵坐标应在0到" +
                    std::to_string(screen.height - 1) + "之间！"};
    break;
  case CommandType::TypeText:
    if (record.执行.empty())
      return edit == Edit::Add ? Notice{"无代称文字！"} : Notice{"请问代称什么文字？", ui::kIconQuestion};
    break;
  case CommandType::BuiltIn:
    if (edit == Edit::Add) return Notice{"未经软件作者允许，内置命令不能添加！"};
    break;
  // Key combinations and unknown types have no check of their own and pass.
  default:
    break;
  }
  return std::nullopt;
}

std::optional<Notice> checkDeletable(const CommandLibrary& library) {
  // Ordinals up to 99 are refused, and so is a cursor before the first record. A cursor past the
  // end passes here and is refused by deleteCurrent.
  if (library.currentOrdinal() < kFirstDeletableOrdinal) return Notice{"100号以前的命令不能删除！"};
  return std::nullopt;
}

std::vector<CommandField> fieldsOfPage(CommandType page) {
  using F = CommandField;
  switch (page) {
  case CommandType::OpenFile:
  case CommandType::OpenWebAddress:
  case CommandType::TypeText: return {F::语音命令, F::执行};
  case CommandType::MouseClick: return {F::语音命令, F::横坐标, F::纵坐标, F::点击类型};
  case CommandType::KeyCombination: return {F::语音命令, F::第一键, F::第二键, F::第三键};
  // Only the phrase, so modifying a built-in command leaves its stored action alone.
  case CommandType::BuiltIn: return {F::语音命令};
  }
  return {F::语音命令};
}

EditOutcome addCommand(CommandLibrary& library, const CommandRecord& record, ScreenExtent screen,
                       const std::optional<Notice>& fieldProblem, const ConfirmEdit& confirm) {
  if (auto refused = checkPhrase(record.语音命令)) return {*refused};
  if (auto refused = findDuplicatePhrase(library, record.语音命令)) return {*refused};
  // Reported before checkPageFields, which would otherwise judge a value the editor could not
  // read.
  if (fieldProblem) return {*fieldProblem};
  if (auto refused = checkPageFields(record, Edit::Add, screen)) return {*refused};
  // An empty confirm means no question is asked. Backing out returns an empty notice with written
  // false.
  if (confirm && !confirm()) return {};
  if (library.append(record)) return {Notice{"添加成功！"}, true};
  return {Notice{withReason("添加失败！", library.writeFailure())}};
}

// Works on the record under the cursor, so the caller must have placed it. Only the listed fields
// are written; the type in entered merely selects the page check.
EditOutcome modifyCommand(CommandLibrary& library, const CommandRecord& entered, const std::vector<CommandField>& fields,
                          ScreenExtent screen, const std::optional<Notice>& fieldProblem,
                          const ConfirmEdit& confirm) {
  if (auto refused = checkPhrase(entered.语音命令)) return {*refused};
  if (fieldProblem) return {*fieldProblem};
  if (auto refused = checkPageFields(entered, Edit::Modify, screen)) return {*refused};
  if (confirm && !confirm()) return {};
  if (library.writeFields(entered, fields)) return {Notice{"修改成功！"}, true};
  return {Notice{withReason("修改失败！", library.writeFailure())}};
}

std::optional<int> typedWholeNumber(std::string_view text) {
  std::string trimmed = stripBlanks(text);
  std::string_view digits = trimmed;
  // from_chars does not accept a plus sign, so it is removed first: "+7" gives 7.
  if (digits.starts_with('+')) digits.remove_prefix(1);
  int value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Parsing must reach the end of the text, otherwise "12px" would count as 12.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

} // namespace orvanta
