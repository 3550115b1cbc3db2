/*
 * Opens the program's help pages, the project page and a prepared feedback mail through the shell.
 * A false return from the shell brings up a message box. The project and mail addresses are read
 * from the settings at each call, while help pages are picked by topic.
 */
#include "orvanta/tools/help/help_pages.h"

namespace orvanta {

namespace {

constexpr const char* kTitle = "温馨提示:";
constexpr std::string_view kFeedbackSubject = "软件用户意见反馈";
constexpr std::string_view kFeedbackBody = "Orvanta 的作者您好！\r\n"
                                           "我使用 Orvanta 以后，有以下意见和建议：\r\n"
                                           "1.\r\n"
                                           "2.\r\n"
                                           "3.\r\n";

} // namespace

std::string_view helpPageName(HelpTopic topic) {
  switch (topic) {
  case HelpTopic::Overview: return "软件概述";
  case HelpTopic::Unpacking: return "下载安装";
  case HelpTopic::InstallingEngines: return "安装指南";
  case HelpTopic::Settings: return "模式与设置";
  case HelpTopic::AddingCommands: return "编辑命令";
  case HelpTopic::Demonstration: return "开始控制";
  }
  // Reached only by a value outside the enumerators, which gets the overview page.
  return "软件概述";
}

std::string percentEncoded(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  // The bytes are taken as unsigned, since a negative char from UTF-8 text would give a negative
  // index into kHex.
  for (unsigned char c : text) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '.' || c == '_' || c == '~';
    if (plain) {
      encoded += static_cast<char>(c);
    } else {
      encoded += '%';
      // High half first: the byte 0xE8 becomes %E8, and a line break \r\n becomes %0D%0A.
      encoded += kHex[c >> 4];
      encoded += kHex[c & 0x0F];
    }
  }
  return encoded;
}

std::string feedbackMail(const std::string& address) {
  // The address goes in unencoded; subject and body are encoded so that their spaces and line
  // breaks can stand in the mailto query.
  return "mailto:" + address + "?subject=" + percentEncoded(kFeedbackSubject) + "&body=" + percentEncoded(kFeedbackBody);
}

void HelpPages::open(HelpTopic topic) {
  const std::string page(helpPageName(topic));
  if (!shell_.openHelpPage(page))
    dialogs_.messageBox("没有找到帮助页面“" + page + "”，或者没有能打开它的浏览器。", ui::kIconStop, kTitle);
}

void HelpPages::openProjectPage() {
  const std::string address = settings_.read(settings::kProjectPage);
  if (!shell_.open(address))
    dialogs_.messageBox("没有能打开项目主页：" + address + "\n请检查“参数.ini”中[设置]的“项目主页”。", ui::kIconStop, kTitle);
}

void HelpPages::writeFeedback() {
  if (!shell_.open(feedbackMail(settings_.read(settings::kFeedbackAddress))))
    dialogs_.messageBox("没有能打开写邮件的程序。", ui::kIconStop, kTitle);
}

} // namespace orvanta
