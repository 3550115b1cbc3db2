/*
 * Maps a wx key code to a Windows virtual-key code, by arithmetic for runs of consecutive codes
 * and by a table for the rest.
 */
#include "ui/wx/key_codes.h"

#include <utility>
#include <wx/defs.h>

namespace ui::wx {

int virtualKeyOf(int key) {
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return key;
  if (key >= 'a' && key <= 'z') return key - 'a' + 'A';
  // F5 is four past F1, so it gives 0x70 + 4 = 0x74; numpad 7 gives 0x67 in the same way below.
  if (key >= WXK_F1 && key <= WXK_F24) return 0x70 + (key - WXK_F1);
  if (key >= WXK_NUMPAD0 && key <= WXK_NUMPAD9) return 0x60 + (key - WXK_NUMPAD0);
  // Several wx codes may share one virtual key, as both Enter keys do with 0x0D. The main '.' and
  // the numpad decimal key stay distinct, 0xBE and 0x6E. Shifted characters such as ':' have no
  // entry and give 0.
  static constexpr std::pair<int, int> table[] = {
      {WXK_BACK, 0x08},     {WXK_TAB, 0x09},        {WXK_RETURN, 0x0D},     {WXK_NUMPAD_ENTER, 0x0D},
      {WXK_SHIFT, 0x10},    {WXK_CONTROL, 0x11},    {WXK_ALT, 0x12},        {WXK_PAUSE, 0x13},
      {WXK_CAPITAL, 0x14},  {WXK_ESCAPE, 0x1B},     {WXK_SPACE, 0x20},      {WXK_PAGEUP, 0x21},
      {WXK_PAGEDOWN, 0x22}, {WXK_END, 0x23},        {WXK_HOME, 0x24},       {WXK_LEFT, 0x25},
      {WXK_UP, 0x26},       {WXK_RIGHT, 0x27},      {WXK_DOWN, 0x28},       {WXK_SNAPSHOT, 0x2C},
      {WXK_INSERT, 0x2D},   {WXK_DELETE, 0x2E},     {WXK_WINDOWS_LEFT, 0x5B}, {WXK_WINDOWS_RIGHT, 0x5C},
      {WXK_WINDOWS_MENU, 0x5D}, {WXK_MULTIPLY, 0x6A}, {WXK_ADD, 0x6B},      {WXK_SUBTRACT, 0x6D},
      {WXK_DECIMAL, 0x6E},  {WXK_DIVIDE, 0x6F},     {WXK_NUMLOCK, 0x90},    {WXK_SCROLL, 0x91},
      {WXK_NUMPAD_MULTIPLY, 0x6A}, {WXK_NUMPAD_ADD, 0x6B}, {WXK_NUMPAD_SUBTRACT, 0x6D},
      {WXK_NUMPAD_DECIMAL, 0x6E}, {WXK_NUMPAD_DIVIDE, 0x6F},
      {';', 0xBA}, {'=', 0xBB}, {',', 0xBC}, {'-', 0xBD}, {'.', 0xBE}, {'/', 0xBF}, {'`', 0xC0},
      {'[', 0xDB}, {'\\', 0xDC}, {']', 0xDD}, {'\'', 0xDE},
  };
  for (const auto& [wxKey, virtualKey] : table)
    if (wxKey == key) return virtualKey;
  return 0;
}

} // namespace ui::wx
