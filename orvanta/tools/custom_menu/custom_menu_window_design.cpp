/*
 * Generates the custom menu window's controls from kCustomMenuRows, four to a row, so that the
 * table decides both their names and their order.
 */
#include "orvanta/tools/custom_menu/custom_menu_window_design.h"

namespace orvanta {

ui::WindowDesign customMenuWindowDesign() {
  using ui::ControlKind;
  ui::WindowDesign w = ui::hiddenWindowDesign("custom menu window", "自定义菜单名称和程序,关闭本窗口时会自动保存.",
                                              {0, 0, 686, 438}, ui::Border::Fixed);
  constexpr int kRowHeight = 40;
  for (size_t n = 0; n < kCustomMenuRows.size(); ++n) {
    const CustomMenuRow& row = kCustomMenuRows[n];
    // Rows are stacked without gaps: index 0 starts at 0, index 9 at 360 and ends at 400, inside
    // the height of 438.
    int top = kRowHeight * static_cast<int>(n);
    // The placeholder is taken by the same index as the row, so both tables must list the entries
    // in the same order.
    std::string placeholder(settings::kCustomMenuPlaceholders[n]);
    w.controls.push_back({.kind = ControlKind::Label, .name = row.label, .caption = "\"" + placeholder + "\"的名称:",
                          .rect = {0, top, 112, kRowHeight}});
    w.controls.push_back({.kind = ControlKind::EditBox, .name = row.nameBox, .rect = {112, top, 144, kRowHeight}});
    w.controls.push_back({.kind = ControlKind::Button, .name = row.button, .caption = "打开:", .rect = {256, top, 48, kRowHeight}});
    w.controls.push_back({.kind = ControlKind::EditBox, .name = row.pathBox, .rect = {304, top, 368, kRowHeight}});
  }
  return w;
}

} // namespace orvanta
