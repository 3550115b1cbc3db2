/*
 * Describes the fixed layout of the conversation settings dialog. The control names are the keys
 * by which the window's code finds each control, so a name changed here must change there too.
 */
#include "orvanta/tools/conversation/conversation_settings_window_design.h"

#include "orvanta/tools/conversation/conversation_colours.h"

namespace orvanta {

ui::WindowDesign conversationSettingsWindowDesign() {
  using ui::ControlKind;
  ui::WindowDesign w =
      ui::hiddenWindowDesign("conversation settings window", "设置对话", {168, 144, 356, 276}, ui::Border::Dialog);
  const ui::TextStyle blue{.face = "宋体", .pixelHeight = 14, .colour = kConversationBlue};
  // The two entry boxes sit under the list and share its edges: 8 + 112 = 120 is where the second
  // begins, and 120 + 224 = 344 matches the list's 8 + 336. The columns take 110 + 220 = 330 of
  // its 336 pixels.
  w.controls = {
      {.kind = ControlKind::ReportList, .name = "超级列表框1", .rect = {8, 8, 336, 128}, .items = {"我说", "机答"},
       .itemData = {110, 220}},
      {.kind = ControlKind::EditBox, .name = "编辑框1", .rect = {8, 144, 112, 24}, .textStyle = blue},
      {.kind = ControlKind::EditBox, .name = "编辑框2", .rect = {120, 144, 224, 24}, .textStyle = blue},
      {.kind = ControlKind::Button, .name = "按钮1", .caption = "添加", .rect = {216, 176, 50, 25}},
      {.kind = ControlKind::Button, .name = "按钮3", .caption = "删除", .rect = {288, 176, 50, 25}},
      {.kind = ControlKind::Label, .name = "标签5", .caption = "设置默认回答:", .rect = {16, 208, 88, 24}},
      {.kind = ControlKind::EditBox, .name = "编辑框4", .rect = {104, 208, 176, 24}, .textStyle = blue},
      {.kind = ControlKind::Button, .name = "按钮6", .caption = "确定", .rect = {288, 208, 50, 25}},
  };
  return w;
}

} // namespace orvanta
