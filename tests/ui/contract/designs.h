#pragma once
// Windows the contract cases share.

#include "ui/design.h"

#include <string>

namespace contract {

// A window with a control of each kind that takes the keyboard focus, and menus as the main
// window has them: seven items with shortcuts (one checkable), a menu of entries that may all
// be hidden, and a submenu.
inline ui::WindowDesign form(const char* name) {
  using K = ui::ControlKind;
  ui::WindowDesign d;
  d.name = name;
  d.caption = name;
  d.rect = {40, 40, 420, 300};
  d.controls = {
      {.kind = K::EditBox, .name = "编辑框1", .rect = {10, 10, 150, 120}, .multiLine = true},
      {.kind = K::EditBox, .name = "编辑框2", .rect = {170, 10, 150, 24}},
      {.kind = K::ListBox, .name = "列表框1", .rect = {170, 40, 150, 90}, .items = {"[打开记事本]", "[显示桌面]"}},
      {.kind = K::Button, .name = "按钮1", .caption = "确定", .rect = {10, 140, 80, 26}},
      {.kind = K::CheckBox, .name = "选择框1", .caption = "显示命令", .rect = {100, 140, 90, 26}},
  };
  auto item = [](const char* caption, const char* shortcut = "") {
    return ui::MenuItemDesign{.caption = caption, .shortcut = shortcut};
  };
  d.menus = {
      {.caption = "语音控制",
       .items = {item("开始控制", "Ctrl+F1"), item("暂停控制", "Ctrl+F2"), item("继续控制", "Ctrl+F3"),
                 item("停止控制", "Ctrl+F4"), item("-"),
                 {.caption = "显示最前", .checkable = true, .shortcut = "Ctrl+F5"}, item("隐藏窗口", "Ctrl+F6"),
                 item("退出程序", "Ctrl+F7")}},
      {.caption = "我的菜单", .items = {item("自定义一"), item("自定义二"), item("自定义三")}},
      {.caption = "系统帮助",
       .items = {item("使用说明"), {.caption = "动画演示", .items = {item("下载解压"), item("效果演示")}}}},
  };
  return d;
}

// A small window to run modally.
inline ui::WindowDesign dialog(const char* name) {
  ui::WindowDesign d;
  d.name = name;
  d.caption = name;
  d.rect = {80, 80, 240, 100};
  d.border = ui::Border::Dialog;
  d.visible = false;
  d.controls = {{.kind = ui::ControlKind::Button, .name = "按钮1", .caption = "确定", .rect = {10, 10, 80, 26}}};
  return d;
}

} // namespace contract
