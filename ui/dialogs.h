#pragma once
// Message boxes and file dialogs, with the Win32 conventions the windows are written in.

#include <optional>
#include <string>

namespace ui {

// Message box flags (Win32 MessageBox): buttons in the low nibble, icon above.
enum MessageBoxFlags : int {
  kOk = 0,
  kYesNo = 4,
  kIconStop = 16,
  kIconQuestion = 32,
  kIconInformation = 64,
};

// Buttons a message box returns (Win32 IDOK, IDYES, IDNO).
enum MessageBoxAnswer : int { kAnswerOk = 1, kAnswerYes = 6, kAnswerNo = 7 };

inline constexpr const char* kDefaultMessageTitle = "信息：";

// A message box as data: what logic decides to tell the user, shown later with messageBox().
struct Notice {
  std::string text;
  int flags = kOk;
  std::string title; // empty: the default title

  bool operator==(const Notice&) const = default;
};

class Dialogs {
public:
  virtual ~Dialogs() = default;

  // Modal; an empty title shows "信息：". Returns the button pressed.
  virtual int messageBox(const std::string& text, int flags = kOk, const std::string& title = "") = 0;

  // filter: Win32 common-dialog syntax "文本文件(*.txt)|*.txt|所有文件(*.*)|*.*".
  // Returns the chosen full path, or nullopt when the user cancels.
  virtual std::optional<std::string> openFile(const std::string& filter = "", const std::string& title = "",
                                              const std::string& folder = "") = 0;
  virtual std::optional<std::string> saveFile(const std::string& filter = "", const std::string& title = "",
                                              const std::string& folder = "", const std::string& name = "") = 0;
};

} // namespace ui
