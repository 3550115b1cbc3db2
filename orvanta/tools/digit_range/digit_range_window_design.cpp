#include "orvanta/tools/digit_range/digit_range_window_design.h"

namespace orvanta {

ui::WindowDesign digitRangeWindowDesign() {
  using ui::ControlKind;
  ui::WindowDesign w = ui::hiddenWindowDesign("digit range window", "设置范围", {0, 0, 338, 125}, ui::Border::Dialog);
  w.controls = {
      // "到：" has a label of its own in the gap between the two ends: after a run of blanks in one
      // label it depended on the font's blank width and landed under the start box.
      {.kind = ControlKind::Label, .name = "标签1", .caption = "录入数字的范围从：", .rect = {5, 0, 122, 40}},
      {.kind = ControlKind::Label, .name = "标签3", .caption = "到：", .rect = {211, 0, 28, 40}},
      {.kind = ControlKind::EditBox, .name = "编辑框1", .rect = {128, 0, 80, 32}},
      {.kind = ControlKind::EditBox, .name = "编辑框2", .rect = {240, 0, 80, 32}},
      {.kind = ControlKind::Label, .name = "标签2", .caption = "相邻数字递增值为:", .rect = {6, 40, 119, 40}},
      {.kind = ControlKind::EditBox, .name = "编辑框3", .rect = {128, 48, 80, 32}},
      {.kind = ControlKind::Button, .name = "按钮1", .caption = "确定", .rect = {240, 48, 80, 32}},
  };
  return w;
}

} // namespace orvanta
