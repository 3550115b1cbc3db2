#pragma once
// A message for the user, shown as a message box: its text, the Win32 MessageBox flags that
// choose buttons and icon, and its title (empty: the box shows the default title).

#include <string>

namespace common {

enum MessageFlags : int {
  kMessageOk = 0,
  kMessageStop = 16,
  kMessageQuestion = 32,
  kMessageYesNoQuestion = 36,
  kMessageInformation = 64,
};

struct Notice {
  std::string text;
  int flags = kMessageOk;
  std::string title;

  bool operator==(const Notice&) const = default;
};

} // namespace common
