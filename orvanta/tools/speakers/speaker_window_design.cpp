/*
 * Lays out the speaker window from top to bottom: the list with its use and delete buttons, the
 * row for a new name, and the backup and restore buttons. SpeakerWindow attaches its handlers by
 * control name, so a renamed control must be renamed there too.
 */
#include "orvanta/tools/speakers/speaker_window_design.h"

namespace orvanta {

ui::WindowDesign speakerWindowDesign() {
  using ui::ControlKind;
  ui::WindowDesign w = ui::hiddenWindowDesign("speaker window", "语音用户", {60, 60, 372, 318}, ui::Border::Dialog);
  w.minimizeBox = false;
  // The list ends at 10 + 230 = 240, and the buttons beside it run from 252 to 352, where the
  // restore button (187 + 165) ends too.
  w.controls = {
      {.kind = ControlKind::Label, .name = "标签1", .caption = "训练过的用户（识别和训练用正在使用的一个）：", .rect = {10, 8, 350, 20}},
      {.kind = ControlKind::ListBox, .name = "列表框1", .rect = {10, 30, 230, 150}},
      {.kind = ControlKind::Button, .name = "使用按钮", .caption = "使用", .rect = {252, 30, 100, 28}},
      {.kind = ControlKind::Button, .name = "删除按钮", .caption = "删除", .rect = {252, 66, 100, 28}},
      {.kind = ControlKind::Label, .name = "标签2", .caption = "新用户名：", .rect = {10, 196, 70, 24}},
      {.kind = ControlKind::EditBox, .name = "编辑框1", .rect = {80, 192, 160, 28}},
      {.kind = ControlKind::Button, .name = "新建按钮", .caption = "新建", .rect = {252, 192, 100, 28}},
      {.kind = ControlKind::Label, .name = "标签3", .caption = "训练备份：所有用户的训练结果存为一个文件，或从文件恢复。",
       .rect = {10, 234, 350, 20}},
      {.kind = ControlKind::Button, .name = "备份按钮", .caption = "备份到文件...", .rect = {10, 258, 165, 28}},
      {.kind = ControlKind::Button, .name = "恢复按钮", .caption = "从文件恢复...", .rect = {187, 258, 165, 28}},
  };
  return w;
}

} // namespace orvanta
