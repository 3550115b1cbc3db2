/*
 * Lays out the conversation window as plain data: the text heard above its answer on the left, the
 * stored questions on the right and a row of four buttons beneath. Nothing is shown here; the
 * returned design goes to whoever creates the window, and its control names must stay unique.
 */
#include "orvanta/tools/conversation/conversation_window_design.h"

#include "orvanta/tools/conversation/conversation_colours.h"

namespace orvanta {

ui::WindowDesign conversationWindowDesign() {
  using ui::ControlKind;
  ui::WindowDesign w = ui::hiddenWindowDesign("conversation window", "人机对话", {120, 120, kConversationWideWidth, 284},
                                              ui::Border::Fixed);
  const ui::TextStyle blue{.colour = kConversationBlue};
  // Everything but the question list and its heading ends by x = 288, within the narrow width of
  // 300; the list runs from 296 to 440 and needs the wide 452.
  w.controls = {
      {.kind = ControlKind::Label, .name = "标签1", .caption = "我说：", .rect = {8, 0, 40, 40}},
      {.kind = ControlKind::EditBox, .name = "编辑框1", .rect = {40, 8, 248, 72}, .multiLine = true, .textStyle = blue},
      {.kind = ControlKind::Label, .name = "标签2", .caption = "机答：", .rect = {8, 80, 40, 40}},
      {.kind = ControlKind::EditBox, .name = "编辑框2", .rect = {40, 88, 248, 120}, .multiLine = true, .textStyle = blue},
      {.kind = ControlKind::Label, .name = "标签3", .caption = "我预设的话", .rect = {296, 0, 136, 24}},
      {.kind = ControlKind::ListBox, .name = "列表框1", .rect = {296, 24, 144, 216}},
      {.kind = ControlKind::Button, .name = "按钮2", .caption = "开始对话", .rect = {40, 216, 60, 24}},
      {.kind = ControlKind::Button, .name = "按钮3", .caption = "结束对话", .rect = {115, 216, 60, 24}},
      {.kind = ControlKind::Button, .name = "按钮1", .caption = "设置对话", .rect = {190, 216, 60, 24}},
      {.kind = ControlKind::Button, .name = "按钮4", .caption = "<<", .rect = {265, 216, 22, 24}},
  };
  return w;
}

} // namespace orvanta
