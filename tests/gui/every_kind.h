/*
 * Fills in a plain design value, first the controls and then the menus, and touches no widget
 * itself. A control inside another names its container in parent, and its rectangle counts from
 * that container's corner. Tests look controls up by name and menu items by caption, and rely on
 * the starting states given here, so a change to a caption, a selection or a flag alters what they
 * expect.
 */
#pragma once
// A window with one control of every kind, controls inside a group box, a picture box and the
// pages of a tab control, and a menu tree: what the GUI tests build.

#include "ui/design.h"

namespace gui_test {

inline ui::WindowDesign everyKindDesign() {
  using K = ui::ControlKind;
  ui::WindowDesign w;
  w.name = "every kind";
  w.caption = "所有控件";
  w.rect = {40, 30, 620, 460};
  w.border = ui::Border::Fixed;
  // Keeps the controls in call order; a container is added before the controls that name it as
  // parent.
  auto add = [&](ui::ControlDesign d) { w.controls.push_back(std::move(d)); };
  add({.kind = K::PictureBox, .name = "图片框1", .rect = {0, 0, 300, 150}});
  add({.kind = K::TransparentLabel,
       .name = "透明标签1",
       .caption = "Orvanta",
       .rect = {20, 30, 120, 24},
       .parent = "图片框1"});
  // Selections count from 0, so 1 is the second item, "[关闭窗口]".
  add({.kind = K::ListBox,
       .name = "列表框1",
       .rect = {160, 10, 120, 100},
       .parent = "图片框1",
       .items = {"[打开记事本]", "[关闭窗口]", "[显示桌面]"},
       .selection = 1});
  add({.kind = K::Label, .name = "标签1", .caption = "操作:\r\n模式:", .rect = {310, 0, 60, 30}});
  add({.kind = K::HyperLink, .name = "超级链接框1", .caption = "意见反馈", .rect = {380, 0, 80, 20}, .link = ""});
  add({.kind = K::Button, .name = "按钮1", .caption = "确定", .rect = {470, 0, 70, 24}});
  add({.kind = K::Button, .name = "按钮2", .caption = "不可用", .rect = {545, 0, 70, 24}, .enabled = false});
  // The three controls that follow sit inside this box: the check box at (8, 12) lands at (318,
  // 52) in the window.
  add({.kind = K::GroupBox, .name = "分组框1", .caption = "模式", .rect = {310, 40, 300, 40}});
  add({.kind = K::CheckBox,
       .name = "选择框1",
       .caption = "显示命令",
       .rect = {8, 12, 70, 24},
       .parent = "分组框1",
       .checked = true});
  // Shares its parent with the next radio button, so the two form one group, in which the second
  // starts checked.
  add({.kind = K::RadioButton,
       .name = "单选框1",
       .caption = "语音打字",
       .rect = {90, 12, 70, 24},
       .parent = "分组框1"});
  add({.kind = K::RadioButton,
       .name = "单选框2",
       .caption = "混合模式",
       .rect = {170, 12, 70, 24},
       .parent = "分组框1",
       .checked = true});
  add({.kind = K::EditBox, .name = "编辑框1", .caption = "一行", .rect = {310, 90, 140, 22}});
  // Line breaks are CR LF in the model, while the text widget reports them as a single line feed.
  add({.kind = K::EditBox,
       .name = "编辑框2",
       .caption = "第一行\r\n第二行",
       .rect = {460, 90, 150, 60},
       .multiLine = true,
       .readOnly = true});
  // itemData runs parallel to items: the selected entry 1, "空格", carries 32.
  add({.kind = K::ComboBox,
       .name = "组合框1",
       .rect = {310, 120, 140, 24},
       .items = {"回车", "空格", "退格"},
       .itemData = {13, 32, 8},
       .selection = 1});
  // The items are the two columns; rows are added later through setRows, with one cell for each
  // column.
  add({.kind = K::ReportList, .name = "超级列表框1", .rect = {0, 160, 300, 100}, .items = {"命令", "类型"}});
  add({.kind = K::Slider, .name = "滑块条1", .rect = {310, 160, 150, 24}, .minimum = 0, .maximum = 50, .position = 20});
  add({.kind = K::TabControl,
       .name = "选择夹1",
       .rect = {310, 190, 300, 120},
       .items = {"第一页", "第二页"},
       .selection = 0});
  // This button and the next label have the same rectangle but do not collide, because tabPage
  // puts them on pages 0 and 1.
  add({.kind = K::Button,
       .name = "页一按钮",
       .caption = "页一",
       .rect = {10, 10, 80, 24},
       .parent = "选择夹1",
       .tabPage = 0});
  add({.kind = K::Label,
       .name = "页二标签",
       .caption = "页二",
       .rect = {10, 10, 80, 24},
       .parent = "选择夹1",
       .tabPage = 1});
  add({.kind = K::HtmlBrowser, .name = "超文本浏览框1", .rect = {0, 270, 300, 60}, .visible = false});
  // Panes are addressed from 0, so setPaneText(1, ...) changes the one that starts as "状态:没有控制".
  add({.kind = K::StatusBar,
       .name = "状态条1",
       .rect = {0, 400, 610, 24},
       .panes = {{100, "Orvanta", ""}, {150, "状态:没有控制", ""}, {90, " 诚招软件代理", " 诚招软件代理"}}});
  add({.kind = K::Timer, .name = "时钟1", .interval = 0});
  // A caption of "-" makes a separator. Invisible menus and items stay in the design so that tests
  // can show them later: the bar starts with three of these four menus, and "自定义二" is missing from
  // the second.
  w.menus = {
      {.caption = "语音控制",
       .items = {{.caption = "开始控制", .shortcut = "Ctrl+F1"},
                 {.caption = "暂停控制", .enabled = false, .shortcut = "Ctrl+F2"},
                 {.caption = "-"},
                 {.caption = "显示最前", .checkable = true, .checked = true},
                 {.caption = "隐藏窗口"},
                 {.caption = "退出程序"}}},
      {.caption = "我的菜单",
       .items = {{.caption = "自定义一"}, {.caption = "自定义二", .visible = false}, {.caption = "自定义三"}}},
      {.caption = "系统帮助",
       .items = {{.caption = "动画演示", .items = {{.caption = "下载解压"}, {.caption = "效果演示"}}}}},
      {.caption = "隐藏菜单", .visible = false, .items = {{.caption = "无"}}},
  };
  return w;
}

} // namespace gui_test
