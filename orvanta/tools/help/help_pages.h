#pragma once
// What the menu "系统帮助" opens in the browser or mail program: our own help pages (help/*.htm
// in the program folder), the project's page, and a new feedback mail.

#include "orvanta/settings/settings_file.h"
#include "platform/shell.h"
#include "ui/dialogs.h"

#include <string>
#include <string_view>

namespace orvanta {

// The help pages the menu opens: the overview and the five topics of "动画演示".
enum class HelpTopic { Overview, Unpacking, InstallingEngines, Settings, AddingCommands, Demonstration };

// The page's file name in help/, without ".htm".
std::string_view helpPageName(HelpTopic topic);

// The text as UTF-8 with every byte but letters, digits and "-._~" written as %XX.
std::string percentEncoded(std::string_view text);
// The mailto address of a new feedback mail to the address, with its subject and body.
std::string feedbackMail(const std::string& address);

class HelpPages {
public:
  HelpPages(platform::Shell& shell, ui::Dialogs& dialogs, const SettingsFile& settings)
      : shell_(shell), dialogs_(dialogs), settings_(settings) {}

  void open(HelpTopic topic);
  void openProjectPage();
  void writeFeedback();

private:
  platform::Shell& shell_;
  ui::Dialogs& dialogs_;
  const SettingsFile& settings_;
};

} // namespace orvanta
