/*
 * Compares a written shortcut with a key press: strips the modifiers off the front one by one,
 * then turns the last part into a key code.
 */
#include "ui/shortcut.h"

#include <charconv>

namespace ui {

namespace {

// The virtual-key code of a key name: "F1" to "F24", a letter or a digit; 0 when unknown.
int keyCodeOf(std::string_view name) {
  if (name.size() == 1) {
    const char c = name[0];
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) return c;
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    return 0;
  }
  if (name.size() > 1 && (name[0] == 'F' || name[0] == 'f')) {
    int number = 0;
    auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
    // The whole rest must be a number, so "F5x" is unknown. "F12" gives 0x70 + 12 - 1 = 0x7B.
    if (error == std::errc() && end == name.data() + name.size() && number >= 1 && number <= 24)
      return kKeyF1 + number - 1;
  }
  return 0;
}

} // namespace

bool matchesShortcut(std::string_view shortcut, const EventArgs& key) {
  bool control = false, shift = false, alt = false;
  for (;;) {
    const size_t plus = shortcut.find('+');
    if (plus == std::string_view::npos) break;
    const std::string_view modifier = shortcut.substr(0, plus);
    if (modifier == "Ctrl")
      control = true;
    else if (modifier == "Shift")
      shift = true;
    else if (modifier == "Alt")
      alt = true;
    else
      return false;
    shortcut.remove_prefix(plus + 1);
  }
  const int code = keyCodeOf(shortcut);
  // Modifiers must agree both ways: "Ctrl+F1" does not match Ctrl+Shift+F1. An empty last part, as
  // in "Ctrl+", has code 0 and matches nothing.
  return code != 0 && code == key.key && control == key.control && shift == key.shift && alt == key.alt;
}

} // namespace ui
