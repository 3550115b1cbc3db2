/*
 * Translates virtual-key codes to X keysyms. Digits, letters and function keys are computed,
 * because both numberings run in step there; the remaining keys come from a table searched from
 * the start, and a code found nowhere gives 0.
 */
#include "platform/linux/virtual_keys.h"

#include <X11/keysym.h>

namespace platform {

namespace {

struct KeyMapping {
  int virtualKey;
  std::uint32_t keysym;
};

// Modifiers map to their left-hand keysyms, and punctuation to the unshifted character, in line
// with the lower-case letters below. No code here falls into the computed ranges, which are tested
// first.
constexpr KeyMapping kSpecialKeys[] = {
    {0x03, XK_Break},        {0x08, XK_BackSpace},    {0x09, XK_Tab},          {0x0D, XK_Return},
    {0x10, XK_Shift_L},      {0x11, XK_Control_L},    {0x12, XK_Alt_L},        {0x13, XK_Pause},
    {0x14, XK_Caps_Lock},    {0x90, XK_Num_Lock},     {0x91, XK_Scroll_Lock},  {0x1B, XK_Escape},
    {0x20, XK_space},        {0x21, XK_Prior},        {0x22, XK_Next},         {0x23, XK_End},
    {0x24, XK_Home},         {0x25, XK_Left},         {0x26, XK_Up},           {0x27, XK_Right},
    {0x28, XK_Down},         {0x2D, XK_Insert},       {0x2E, XK_Delete},       {0x5B, XK_Super_L},
    {0xBA, XK_semicolon},    {0xBB, XK_equal},        {0xBC, XK_comma},        {0xBD, XK_minus},
    {0xBE, XK_period},       {0xBF, XK_slash},        {0xC0, XK_grave},        {0xDB, XK_bracketleft},
    {0xDC, XK_backslash},    {0xDD, XK_bracketright}, {0xDE, XK_apostrophe},
};

} // namespace

std::uint32_t keysymForVirtualKey(int virtualKey) {
  if (virtualKey >= '0' && virtualKey <= '9') return XK_0 + static_cast<std::uint32_t>(virtualKey - '0');
  // The key, not the capital: Shift stays a key of its own in a combination.
  if (virtualKey >= 'A' && virtualKey <= 'Z') return XK_a + static_cast<std::uint32_t>(virtualKey - 'A');
  // The offset carries over: 0x7B is 11 past 0x70, which gives XK_F12.
  if (virtualKey >= 0x70 && virtualKey <= 0x7F) return XK_F1 + static_cast<std::uint32_t>(virtualKey - 0x70);
  for (const auto& key : kSpecialKeys)
    if (key.virtualKey == virtualKey) return key.keysym;
  return 0;
}

} // namespace platform
