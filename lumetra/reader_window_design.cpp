/*
 * Describes Lumetra's two windows as data: each function starts from a hidden window design, fills
 * in its list of controls and returns it. Reader finds its picture box and buttons by the names
 * given here, so a name changed here must change there too.
 */
#include "lumetra/reader_window_design.h"

namespace lumetra {

ui::WindowDesign readerWindowDesign() {
  using ui::ControlKind;
  ui::WindowDesign w = ui::hiddenWindowDesign("reader window", "Tessary", {50, 50, 194, 81}, ui::Border::None);
  // The sizes passed in equal those of the pictures in artwork.h: start 18 x 18, pause 14 x 18,
  // stop and exit 16 x 16.
  auto button = [](const char* name, ui::Rect rect) {
    return ui::ControlDesign{.kind = ControlKind::PictureButton, .name = name, .rect = rect};
  };
  w.controls = {
      {.kind = ControlKind::PictureBox, .name = "图片框1", .rect = {0, 0, 192, 80}},
      button("图形按钮1", {0, 48, 18, 18}),
      button("图形按钮2", {33, 48, 14, 18}),
      button("图形按钮3", {139, 50, 16, 16}),
      button("图形按钮4", {169, 50, 16, 16}),
  };
  return w;
}

ui::WindowDesign voiceSettingsWindowDesign() {
  using ui::ControlKind;
  ui::WindowDesign w = ui::hiddenWindowDesign("voice settings window", "设置", {50, 50, 364, 270}, ui::Border::Dialog);
  auto label = [](const char* name, const char* caption, ui::Rect rect) {
    return ui::ControlDesign{.kind = ControlKind::Label, .name = name, .caption = caption, .rect = rect};
  };
  // The rate slider runs 0 to 20 and Reader subtracts 10 before passing it on, so the middle
  // position 10 means rate 0 and the ends mean -10 and 10. The starting positions 10 and 100 equal
  // the values SettingsStore writes at the first run.
  w.controls = {
      {.kind = ControlKind::Button, .name = "按钮2", .caption = "说    明", .rect = {8, 8, 72, 24}},
      label("标签5", "", {80, 8, 264, 24}),
      label("标签1", "当前语音库:", {8, 40, 72, 24}),
      {.kind = ControlKind::ComboBox, .name = "组合框1", .rect = {88, 40, 256, 35}},
      label("标签2", "语      速:", {8, 77, 72, 24}),
      {.kind = ControlKind::Slider, .name = "滑块条1", .rect = {88, 74, 256, 35}, .minimum = 0, .maximum = 20,
       .position = 10},
      label("标签3", "音      量:", {8, 122, 72, 24}),
      {.kind = ControlKind::Slider, .name = "滑块条2", .rect = {88, 116, 256, 35}, .minimum = 0, .maximum = 100,
       .position = 100},
      label("标签4", "保      存:", {8, 168, 72, 24}),
      {.kind = ControlKind::Button, .name = "按钮1", .caption = "将复制的文字保存为WAV声音文件", .rect = {88, 160, 256, 35}},
      {.kind = ControlKind::HyperLink, .name = "超级链接框1", .caption = "Lumetra：复制文字，按开始就能听到。使用说明…",
       .rect = {3, 201, 352, 32}, .link = "朗读"},
  };
  return w;
}

} // namespace lumetra
