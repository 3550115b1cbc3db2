/*
 * Describes the main window as plain data: a menu tree and a flat list of controls that the
 * toolkit later turns into a real window. Small helpers build the menu entries, menuBar() nests
 * them, and mainWindowDesign() adds the controls with their start values. Control names and menu
 * captions are also the keys by which MainWindow finds its controls, so changing one here means
 * changing it there.
 */
#include "orvanta/shell/main_window_design.h"

#include "orvanta/settings/settings_table.h"

namespace orvanta {

using ui::ControlKind;

namespace {

ui::MenuItemDesign item(const char* caption, const char* shortcut = "") {
  return {.caption = caption, .shortcut = shortcut};
}
// Works on its own copy, so it can wrap item() inside a menu list.
ui::MenuItemDesign checkable(ui::MenuItemDesign d) {
  d.checkable = true;
  return d;
}
ui::MenuItemDesign separator() { return {.caption = "-"}; }
ui::MenuItemDesign menu(const char* caption, std::vector<ui::MenuItemDesign> items) {
  return {.caption = caption, .items = std::move(items)};
}

// Captions must stay unique among the entries MainWindow looks up, since it has no other key for
// them.
std::vector<ui::MenuItemDesign> menuBar() {
  // Pausing, continuing and stopping start out disabled because control is not running yet;
  // enableControlCommands() switches them later.
  auto disabled = [](ui::MenuItemDesign d) {
    d.enabled = false;
    return d;
  };
  std::vector<ui::MenuItemDesign> customEntries;
  // Uses the same placeholder table as the lookup in MainWindow, which keeps texts and order in
  // step.
  for (std::string_view caption : settings::kCustomMenuPlaceholders)
    customEntries.push_back({.caption = std::string(caption)});
  return {
      menu("语音控制", {item("开始控制", "Ctrl+F1"), disabled(item("暂停控制", "Ctrl+F2")),
                        disabled(item("继续控制", "Ctrl+F3")), disabled(item("停止控制", "Ctrl+F4")), item("识别记录"), separator(),
                        checkable(item("显示最前", "Ctrl+F5")), item("隐藏窗口", "Ctrl+F6"), item("退出程序", "Ctrl+F7")}),
      menu("基本设置", {item("选择用户"), item("声音训练"), item("训练备份"), item("编辑命令"), item("定义菜单")}),
      menu("附加功能", {item("屏幕截图"), item("语音朗读"), item("人机对话"), item("在线词典"), separator(),
                        item("英汉互译"), checkable(item("在线新闻")), item("回顾今日"), item("开始录音"), separator(),
                        item("万年双历"), item("天气预报"), item("七十二变"), item("Quenwick")}),
      menu("我的菜单", customEntries),
      menu("系统帮助", {item("使用说明"),
                        menu("动画演示", {item("下载解压"), item("安装引擎"), item("软件设置"), item("添加命令"),
                                          item("效果演示")}),
                        item("升级检测"), item("引擎下载"), separator(), item("官方网站"), item("意见反馈")}),
  };
}

} // namespace

// Rectangles are left, top, width and height, counted from the parent when one is named. Parents
// are added before their children.
ui::WindowDesign mainWindowDesign() {
  // Shown once the start sequence has run.
  ui::WindowDesign w = ui::hiddenWindowDesign("main window", std::string(kProgramTitle), {50, 50, 452, 368}, ui::Border::Fixed);
  w.menus = menuBar();

  auto add = [&](ui::ControlDesign d) { w.controls.push_back(std::move(d)); };
  add({.kind = ControlKind::PictureBox, .name = "图片框1", .rect = {0, 0, 450, 250}});
  add({.kind = ControlKind::EditBox, .name = "编辑框1", .rect = {0, 0, 112, 240}, .multiLine = true});
  add({.kind = ControlKind::ListBox, .name = "列表框1", .rect = {112, 0, 112, 240}, .parent = "图片框1"});
  // The program's name over the skin, in the part the log and the command list leave free.
  add({.kind = ControlKind::TransparentLabel, .name = "透明标签2", .caption = "Orvanta", .rect = {24, 40, 304, 100},
       .parent = "图片框1", .textStyle = {.pointSize = 18, .bold = true, .colour = 0xFFFFFF, .alignRight = true}});
  add({.kind = ControlKind::GroupBox, .name = "分组框2", .rect = {0, 240, 101, 36}});
  // The two language buttons and the three mode buttons sit in separate group boxes, so each set
  // has its own checked button: Chinese here, mixed mode below.
  add({.kind = ControlKind::RadioButton, .name = "中文单选框", .caption = "中文", .rect = {7, 14, 44, 16},
       .parent = "分组框2", .checked = true});
  add({.kind = ControlKind::RadioButton, .name = "英文单选框", .caption = "英文", .rect = {51, 10, 46, 24},
       .parent = "分组框2"});
  add({.kind = ControlKind::GroupBox, .name = "分组框1", .rect = {103, 240, 344, 36}});
  add({.kind = ControlKind::CheckBox, .name = "选择框1", .caption = "显示命令", .rect = {8, 10, 45, 24},
       .parent = "分组框1", .checked = true});
  add({.kind = ControlKind::CheckBox, .name = "ＱＱ聊天选择框", .caption = "ＱＱ聊天", .rect = {58, 10, 50, 24},
       .parent = "分组框1"});
  add({.kind = ControlKind::TransparentLabel, .name = "透明标签1", .caption = "操作:\r\n模式:", .rect = {162, 10, 35, 24},
       .parent = "分组框1"});
  add({.kind = ControlKind::RadioButton, .name = "语音打字单选框", .caption = "语音打字", .rect = {193, 10, 50, 24},
       .parent = "分组框1"});
  add({.kind = ControlKind::RadioButton, .name = "语音控制单选框", .caption = "语音控制", .rect = {242, 10, 50, 24},
       .parent = "分组框1"});
  add({.kind = ControlKind::RadioButton, .name = "混合模式单选框", .caption = "混合模式", .rect = {294, 10, 50, 24},
       .parent = "分组框1", .checked = true});
  // Without a parent, its position counts from the window: 209 - 103 = 106 puts it inside the
  // second group box, between the chat box and the label at 162.
  add({.kind = ControlKind::CheckBox, .name = "专录数字选择框", .caption = "专录数字", .rect = {209, 250, 50, 24}});
  // The order of the panes matters: kStatePane is 2, the third one counted from 0. The widths add
  // up to 380, so the panes end at 381 and leave the slider free space from 382.
  add({.kind = ControlKind::StatusBar, .name = "状态条1", .rect = {1, 274, 447, 26},
       .panes = {{100, std::string(kProgramTitle), ""},
                 {100, "彻底解放您的双手!", ""},
                 {90, "状态:没有控制", ""},
                 {90, " 诚招软件代理", " 诚招软件代理"}}});
  // The maximum of 100 makes one stepVolume() step 10 and serves as the scale for the system
  // volume.
  add({.kind = ControlKind::Slider, .name = "滑块条1", .rect = {382, 277, 67, 20}, .minimum = 0, .maximum = 100});
  // Starts at 300, where the status bar ends (274 + 26), so shortening the window by 20 cuts off
  // just this strip.
  add({.kind = ControlKind::HtmlBrowser, .name = "超文本浏览框2", .rect = {0, 300, 448, 20}, .visible = false});
  // Never visible at the start; activateHiddenLink() clicks it from code.
  add({.kind = ControlKind::HyperLink, .name = "超级链接框1", .rect = {224, 176, 80, 24}, .parent = "图片框1",
       .visible = false});
  add({.kind = ControlKind::HyperLink, .name = "超级链接框2", .rect = {224, 144, 80, 24}, .visible = false});
  add({.kind = ControlKind::Timer, .name = "时钟1", .interval = 0});
  return w;
}

} // namespace orvanta
