/*
 * Lays out the read-aloud window: the text box on top, a row of buttons below it, then the voice,
 * rate and volume rows with the save button beside them. Small helpers fill in what controls of a
 * kind share. The window code finds the controls it uses by name, so renaming one means changing
 * both places.
 */
#include "orvanta/tools/read_aloud/read_aloud_window_design.h"

namespace orvanta {

ui::WindowDesign readAloudWindowDesign() {
  using ui::ControlKind;
  ui::WindowDesign w = ui::hiddenWindowDesign("read-aloud window", "语音朗读", {120, 120, 341, 365}, ui::Border::Fixed);
  // Buttons 50 wide and 63 apart, at 10, 73, 136, 199 and 262, leave gaps of 13.
  auto button = [](const char* name, const char* caption, int left) {
    return ui::ControlDesign{.kind = ControlKind::Button, .name = name, .caption = caption, .rect = {left, 176, 50, 25}};
  };
  auto label = [](const char* name, const char* caption, int top) {
    return ui::ControlDesign{.kind = ControlKind::Label, .name = name, .caption = caption, .rect = {8, top, 48, 24}};
  };
  // Both sliders start at 10, which the window reads as rate 10 - 10 = 0 and volume 10 * 5 = 50.
  auto slider = [](const char* name, int top) {
    return ui::ControlDesign{.kind = ControlKind::Slider, .name = name, .rect = {57, top, 191, 20}, .minimum = 0,
                             .maximum = 20, .position = 10};
  };
  w.controls = {
      {.kind = ControlKind::EditBox, .name = "编辑框1", .rect = {0, 0, 328, 168}, .multiLine = true},
      button("按钮2", "导  入", 10),
      button("按钮4", "朗  读", 73),
      button("按钮5", "暂  停", 136),
      button("按钮6", "停  止", 199),
      button("按钮3", "清  空", 262),
      label("标签1", "语音库：", 216),
      {.kind = ControlKind::ComboBox, .name = "组合框1", .rect = {57, 216, 191, 20}},
      {.kind = ControlKind::Label, .name = "标签4", .rect = {252, 216, 80, 24}},
      label("标签2", "语  速：", 256),
      slider("滑块条1", 256),
      label("标签3", "音  量：", 296),
      slider("滑块条2", 296),
      {.kind = ControlKind::Button, .name = "按钮1", .caption = "将以上文字保存为WAV声音文件", .rect = {264, 248, 64, 69}},
      // Runs while a reading goes on, to mark the sentence being heard.
      {.kind = ControlKind::Timer, .name = "时钟1", .visible = false},
  };
  return w;
}

} // namespace orvanta
