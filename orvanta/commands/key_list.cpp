/*
 * Holds the key table in read-only static storage and hands it out as a view, so callers copy
 * nothing and the view stays valid for the whole run. A key is known to callers by its index in
 * that table: keyEntryOf turns a stored code into the index, and keyList turns the index back into
 * text and code.
 */
#include "orvanta/commands/key_list.h"

#include <array>

namespace orvanta {

namespace {

// The position is what keyEntryOf returns, so moving an entry changes the index of its neighbours.
// The array size must follow the number of entries: one too many does not compile, while one too
// few leaves a further blank entry with code 0 at the end.
constexpr std::array<KeyEntry, 88> kKeys = {{
    {"键0", 0x30},          {"键1", 0x31},         {"键2", 0x32},         {"键3", 0x33},
    {"键4", 0x34},          {"键5", 0x35},         {"键6", 0x36},         {"键7", 0x37},
    {"键8", 0x38},          {"键9", 0x39},         {"A键", 0x41},         {"B键", 0x42},
    {"C键", 0x43},          {"D键", 0x44},         {"E键", 0x45},         {"F键", 0x46},
    {"G键", 0x47},          {"H键", 0x48},         {"I键", 0x49},         {"J键", 0x4A},
    {"K键", 0x4B},          {"L键", 0x4C},         {"M键", 0x4D},         {"N键", 0x4E},
    {"O键", 0x4F},          {"P键", 0x50},         {"Q键", 0x51},         {"R键", 0x52},
    {"S键", 0x53},          {"T键", 0x54},         {"U键", 0x55},         {"V键", 0x56},
    {"W键", 0x57},          {"X键", 0x58},         {"Y键", 0x59},         {"Z键", 0x5A},
    {"F1键", 0x70},         {"F2键", 0x71},        {"F3键", 0x72},        {"F4键", 0x73},
    {"F5键", 0x74},         {"F6键", 0x75},        {"F7键", 0x76},        {"F8键", 0x77},
    {"F9键", 0x78},         {"F10键", 0x79},       {"F11键", 0x7A},       {"F12键", 0x7B},
    {"F13键", 0x7C},        {"F14键", 0x7D},       {"F15键", 0x7E},       {"F16键", 0x7F},
    {"Break键", 0x03},      {"退格键", 0x08},      {"Tab键", 0x09},       {"回车键", 0x0D},
    {"Shift键", 0x10},      {"Ctrl键", 0x11},      {"Alt键", 0x12},       {"Pause键", 0x13},
    {"CapsLock键", 0x14},   {"NumLock键", 0x90},   {"ScrollLock键", 0x91}, {"Esc键", 0x1B},
    {"空格键", 0x20},       {"PageUp键", 0x21},    {"PageDown键", 0x22},  {"Home键", 0x24},
    {"End键", 0x23},        {"左光标键", 0x25},    {"上光标键", 0x26},    {"右光标键", 0x27},
    {"下光标键", 0x28},     {"Ins键", 0x2D},       {"Del键", 0x2E},       {"分号键", 0xBA},
    {"等号键", 0xBB},       {"逗号键", 0xBC},      {"减号键", 0xBD},      {"圆点键", 0xBE},
    {"除号键", 0xBF},       {"反撇号键", 0xC0},    {"左中括号键", 0xDB},  {"右中括号键", 0xDD},
    {"斜杠键", 0xDC},       {"单引号键", 0xDE},    {"win键", 0x5B},       {"", 0},
}};

} // namespace

std::span<const KeyEntry> keyList() { return kKeys; }

// The codes are not sorted, hence the search from the front. 0x41 gives 10, after the ten digits;
// 0 finds the blank last entry and gives 87, not -1.
int keyEntryOf(int code) {
  for (size_t i = 0; i < kKeys.size(); ++i)
    if (kKeys[i].code == code) return static_cast<int>(i);
  return -1;
}

} // namespace orvanta
