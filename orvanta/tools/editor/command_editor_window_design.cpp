/*
 * Describes the command editor as data: the record number and phrase at the top, a tab control
 * with one page for each command type, and the buttons and option boxes below. The helpers build
 * controls that sit on a tab page or need extra properties. CommandEditorWindow finds the controls
 * by these names and converts the tab index straight to a CommandType, so names and tab order are
 * part of the contract between the two.
 */
#include "orvanta/tools/editor/command_editor_window_design.h"

#include "orvanta/commands/key_list.h"

namespace orvanta {

namespace {

// The rectangle is measured from the tab control, not from the window: y = 40 on a page lies below
// the tab control's own top at 80.
ui::ControlDesign onPage(int page, ui::ControlKind kind, const char* name, const char* caption, ui::Rect rect) {
  return {.kind = kind, .name = name, .caption = caption, .rect = rect, .parent = "选择夹1", .tabPage = page};
}

// Text and code are added in pairs, so one index serves both. The entries must stay in keyList()
// order, because showRecord() selects by the index from keyEntryOf() and entered() reads the code
// back through itemData().
ui::ControlDesign keyBox(const char* name, ui::Rect rect) {
  ui::ControlDesign box = onPage(3, ui::ControlKind::ComboBox, name, "", rect);
  for (const KeyEntry& key : keyList()) {
    box.items.emplace_back(key.text);
    box.itemData.push_back(key.code);
  }
  return box;
}

// The position in this list is what gets stored as 点击类型, 0 to 3; reordering the items would change
// the meaning of records already saved. The box is taken and returned by value so that the call
// can wrap onPage().
ui::ControlDesign clickKinds(ui::ControlDesign box) {
  box.items = {"左键单击", "左键双击", "右键单击", "右键双击"};
  box.selection = 0;
  return box;
}

// Used for the built-in command's text, which the user can see but not type into; entered() still
// reads it.
ui::ControlDesign disabled(ui::ControlDesign control) {
  control.enabled = false;
  return control;
}

} // namespace

ui::WindowDesign commandEditorWindowDesign() {
  using ui::ControlKind;
  ui::WindowDesign w = ui::hiddenWindowDesign("command editor window", "编辑命令", {0, 0, 455, 319}, ui::Border::Dialog);
  // Controls with a parent are placed relative to it. 编辑框9 has x = 216 inside 分组框1, which starts
  // at 8, so it appears at 224, exactly where 按钮3 ends (192 + 32). The six tab captions must match
  // the page numbers 0 to 5 given to onPage().
  w.controls = {
      {.kind = ControlKind::GroupBox, .name = "分组框1", .rect = {8, 0, 432, 288}},
      {.kind = ControlKind::Label, .name = "标签3", .caption = "序    号：", .rect = {38, 16, 162, 24}, .parent = "分组框1"},
      {.kind = ControlKind::Label, .name = "标签5", .caption = "语音命令：", .rect = {46, 48, 66, 24}},
      {.kind = ControlKind::EditBox, .name = "编辑框2", .rect = {104, 48, 168, 24}},
      {.kind = ControlKind::Label, .name = "标签1", .caption = "* 必填项目,不能重复！", .rect = {272, 48, 136, 24}},
      {.kind = ControlKind::TabControl,
       .name = "选择夹1",
       .rect = {38, 80, 370, 104},
       .items = {"打开文件", "浏览网页", "模拟鼠标", "模拟键盘", "代称文字", "内置命令"},
       .selection = 0},
      onPage(0, ControlKind::Label, "标签13", "路  径：", {16, 40, 50, 24}),
      onPage(0, ControlKind::EditBox, "编辑框3", "", {66, 40, 246, 24}),
      onPage(0, ControlKind::Button, "按钮2", "浏览", {312, 40, 40, 24}),
      onPage(1, ControlKind::Label, "标签2", "网  址：", {16, 40, 50, 24}),
      onPage(1, ControlKind::EditBox, "编辑框10", "http://", {66, 40, 246, 24}),
      onPage(1, ControlKind::Button, "按钮6", "收藏夹", {312, 40, 50, 24}),
      onPage(2, ControlKind::Label, "标签14", "横坐标：", {8, 40, 48, 24}),
      onPage(2, ControlKind::EditBox, "编辑框4", "", {56, 40, 55, 24}),
      onPage(2, ControlKind::Label, "标签15", "纵坐标：", {120, 40, 48, 24}),
      onPage(2, ControlKind::EditBox, "编辑框5", "", {166, 40, 55, 24}),
      onPage(2, ControlKind::Label, "标签16", "点击类型：", {231, 40, 64, 24}),
      clickKinds(onPage(2, ControlKind::ComboBox, "组合框3", "", {288, 40, 72, 24})),
      onPage(2, ControlKind::Button, "按钮5", "实时显示坐标(&Z)", {130, 72, 120, 25}),
      onPage(3, ControlKind::Label, "标签4", "第一键：", {44, 32, 48, 24}),
      keyBox("组合框1", {42, 56, 90, 20}),
      onPage(3, ControlKind::Label, "标签6", "第二键：", {145, 32, 48, 24}),
      keyBox("组合框2", {145, 56, 90, 20}),
      onPage(3, ControlKind::Label, "标签8", "第三键：", {246, 32, 48, 24}),
      keyBox("组合框4", {248, 56, 90, 20}),
      onPage(4, ControlKind::Label, "标签10", "文  字：", {16, 40, 50, 24}),
      onPage(4, ControlKind::EditBox, "编辑框12", "", {64, 40, 280, 24}),
      onPage(5, ControlKind::Label, "标签9", "执  行：", {16, 40, 50, 24}),
      disabled(onPage(5, ControlKind::EditBox, "编辑框11", "", {64, 40, 280, 24})),
      {.kind = ControlKind::Button, .name = "按钮12", .caption = "帮  助", .rect = {48, 200, 56, 25}},
      {.kind = ControlKind::Button, .name = "按钮4", .caption = "第一条", .rect = {120, 201, 56, 25}},
      {.kind = ControlKind::Button, .name = "按钮7", .caption = "上一条", .rect = {192, 201, 56, 25}},
      {.kind = ControlKind::Button, .name = "按钮8", .caption = "下一条", .rect = {264, 201, 56, 25}},
      {.kind = ControlKind::Button, .name = "按钮9", .caption = "到末尾", .rect = {337, 201, 56, 25}},
      {.kind = ControlKind::CheckBox, .name = "选择框2", .caption = "开机启动", .rect = {24, 230, 80, 24}},
      {.kind = ControlKind::CheckBox, .name = "选择框3", .caption = "自动控制", .rect = {24, 250, 88, 24}},
      {.kind = ControlKind::Button, .name = "按钮10", .caption = "保  存", .rect = {120, 245, 56, 25}},
      {.kind = ControlKind::Button, .name = "按钮3", .caption = "跳到", .rect = {192, 245, 32, 25}},
      {.kind = ControlKind::EditBox, .name = "编辑框9", .rect = {216, 245, 25, 25}, .parent = "分组框1"},
      {.kind = ControlKind::Button, .name = "按钮11", .caption = "修  改", .rect = {264, 245, 56, 25}},
      {.kind = ControlKind::Button, .name = "按钮1", .caption = "删  除", .rect = {337, 245, 56, 25}},
      {.kind = ControlKind::Timer, .name = "时钟1", .parent = "分组框1"},
      // The open-file dialog 通用对话框1 is the toolkit's Dialogs::openFile.
  };
  return w;
}

} // namespace orvanta
