#pragma once

#include "orvanta/settings/settings_table.h"
#include "ui/design.h"

#include <array>

namespace orvanta {

// The four controls of the row that defines one entry of "我的菜单".
struct CustomMenuRow {
  const char* label;
  const char* nameBox;
  const char* button;
  const char* pathBox;
};

// Entry 1 first.
inline constexpr std::array<CustomMenuRow, settings::kCustomMenuEntries> kCustomMenuRows = {{
    {"标签1", "编辑框1", "按钮1", "编辑框3"},
    {"标签2", "编辑框2", "按钮2", "编辑框4"},
    {"标签4", "编辑框6", "按钮3", "编辑框5"},
    {"标签6", "编辑框12", "按钮4", "编辑框10"},
    {"标签5", "编辑框11", "按钮5", "编辑框9"},
    {"标签3", "编辑框8", "按钮6", "编辑框7"},
    {"标签9", "编辑框18", "按钮7", "编辑框16"},
    {"标签8", "编辑框17", "按钮8", "编辑框15"},
    {"标签7", "编辑框14", "按钮9", "编辑框13"},
    {"标签10", "编辑框20", "按钮10", "编辑框19"},
}};

ui::WindowDesign customMenuWindowDesign();

} // namespace orvanta
