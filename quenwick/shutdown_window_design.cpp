/*
 * Describes the shutdown window as plain data: its frame, controls and menu, with no behaviour
 * attached. ShutdownWindow finds the controls it works with by name and the menu entries by
 * caption, so these strings are identifiers as well as text and must change together with the
 * lookups there.
 */
#include "quenwick/shutdown_window_design.h"

namespace quenwick {

ui::WindowDesign shutdownWindowDesign() {
  using ui::ControlKind;
  ui::WindowDesign w = ui::hiddenWindowDesign("shutdown window", "Quenwick", {50, 50, 356, 193}, ui::Border::Fixed);
  // Starting at the minimum keeps a field inside its range until start fills it.
  auto spin = [](const char* name, ui::Rect rect, int minimum, int maximum) {
    return ui::ControlDesign{.kind = ControlKind::SpinBox, .name = name, .rect = rect, .minimum = minimum,
                             .maximum = maximum, .position = minimum};
  };
  // left is the field's left edge plus its width plus a gap of 2: 7 + 40 + 2 = 49 for the year, 77
  // + 24 + 2 = 103 for the month. Moving a field means moving its label.
  auto unit = [](const char* name, const char* caption, int left) {
    return ui::ControlDesign{.kind = ControlKind::Label, .name = name, .caption = caption, .rect = {left, 58, 20, 20}};
  };
  // The timer gets no interval here; start sets it to one second. The day's maximum of 31 is
  // likewise narrowed later, to the chosen month.
  w.controls = {
      {.kind = ControlKind::Label, .name = "标签1", .rect = {8, 7, 336, 32}},
      {.kind = ControlKind::Label, .name = "标签3", .caption = "设定关机时间:", .rect = {8, 27, 88, 24}},
      // The year's range is set from today's year at start.
      spin("编辑框6", {7, 56, 40, 20}, 2008, 2008),
      spin("编辑框5", {77, 56, 24, 20}, 1, 12),
      spin("编辑框4", {131, 56, 24, 20}, 1, 31),
      spin("编辑框3", {184, 56, 24, 20}, 0, 23),
      spin("编辑框2", {238, 56, 24, 20}, 0, 59),
      spin("编辑框1", {292, 56, 24, 20}, 0, 59),
      // One label per unit, right after its field: a run of blanks between the units depended on
      // the font's blank width and put them under the fields.
      unit("标签2", "年", 49),
      unit("标签4", "月", 103),
      unit("标签5", "日", 157),
      unit("标签6", "时", 210),
      unit("标签7", "分", 264),
      unit("标签8", "秒", 318),
      {.kind = ControlKind::CheckBox, .name = "选择框1", .caption = "随机启动", .rect = {16, 104, 80, 24}},
      {.kind = ControlKind::Button, .name = "按钮1", .caption = "保存设置", .rect = {104, 96, 80, 30}},
      {.kind = ControlKind::Button, .name = "取消", .caption = "取消关机", .rect = {216, 96, 80, 30}},
      {.kind = ControlKind::Timer, .name = "时钟1", .visible = false},
  };
  // showWindow changes the first caption while the program runs; that does no harm to the lookup,
  // which is done once, when the window is built.
  w.menus = {{.caption = "控制",
              .items = {{.caption = "显示窗口"},
                        {.caption = "-"},
                        {.caption = "取消关机"},
                        {.caption = "恢复关机"},
                        {.caption = "-"},
                        {.caption = "退出程序"}}}};
  return w;
}

} // namespace quenwick
