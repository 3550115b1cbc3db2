// The control with the keyboard focus is reported; keys reach the window's menu shortcuts
// wherever the focus is.

#include "tests/ui/contract/backend.h"
#include "tests/ui/contract/designs.h"
#include "ui/shortcut.h"

namespace contract {

namespace {

// Checks which control has the keyboard focus and who receives a key, on the window that form()
// describes. These names must match the controls there; two of the cases walk through them all.
// Focus is given by the user, and the window's own report or the handlers then tell what happened.
// Menu items are counted through Clicked and the window through KeyDown, which tells a key taken
// by a shortcut from one left to the window.
constexpr const char* kFocusable[] = {"编辑框1", "编辑框2", "列表框1", "按钮1", "选择框1"};

} // namespace

TEST_P(Contract, TheFocusedControlIsReported) {
  auto window = open(form("main window"));
  for (const char* control : kFocusable) {
    user().focus(*window, control);
    EXPECT_TRUE(settleUntil([&] { return window->focusedControl() == control; }))
        << control << " has the focus, reported: " << window->focusedControl();
  }
}

TEST_P(Contract, NoControlHasTheFocusWhileAnotherWindowIsActive) {
  auto first = open(form("first"));
  auto second = open(form("second"));
  user().focus(*first, "编辑框1");
  user().focus(*second, "按钮1");
  EXPECT_TRUE(settleUntil([&] { return first->focusedControl().empty(); })) << first->focusedControl();
  EXPECT_EQ(second->focusedControl(), "按钮1");
  // Going back to a different control shows that the report follows the new focus and is not the
  // one remembered from before.
  user().focus(*first, "编辑框2");
  EXPECT_TRUE(settleUntil([&] { return first->focusedControl() == "编辑框2" && second->focusedControl().empty(); }));
}

TEST_P(Contract, MenuShortcutsWorkWithTheFocusInAnyControl) {
  auto window = open(form("main window"));
  std::map<std::string, int> chosen;
  for (const auto& item : window->menuItem("语音控制").items())
    item->on(ui::Event::Clicked, [&chosen, name = item->name()] { ++chosen[name]; });
  // Index n stands for Ctrl+F(n + 1), so the order must be that of the shortcuts in form(),
  // without the separator: n = 4 is Ctrl+F5, the checkable item.
  const char* items[] = {"开始控制", "暂停控制", "继续控制", "停止控制", "显示最前", "隐藏窗口", "退出程序"};
  int keyDowns = 0;
  window->on(ui::Event::KeyDown, [&] { ++keyDowns; });
  for (const char* control : kFocusable) {
    user().focus(*window, control);
    for (int n = 0; n < 7; ++n) {
      const int before = chosen[items[n]];
      user().pressKey(*window, ui::kKeyF1 + n, true);
      EXPECT_EQ(chosen[items[n]], before + 1) << "Ctrl+F" << n + 1 << " with the focus in " << control;
    }
  }
  EXPECT_EQ(keyDowns, 0) << "a shortcut's key is the menu's";
  EXPECT_EQ(window->get<ui::EditBox>("编辑框1").text(), "");
  EXPECT_FALSE(user().showsCheckMark(window->menuItem("暂停控制")));
  // It has been chosen five times by now, once for each control. That is an odd number, so a mark
  // that flipped by itself would show.
  EXPECT_FALSE(user().showsCheckMark(window->menuItem("显示最前"))) << "only the program sets check marks";
}

TEST_P(Contract, OtherKeysRaiseKeyDownOnTheWindow) {
  auto window = open(form("main window"));
  std::vector<int> keys;
  window->on(ui::Event::KeyDown, [&](const ui::EventArgs& args) { keys.push_back(args.key); });
  user().focus(*window, "按钮1");
  // This is F9, which form() gives to no item.
  user().pressKey(*window, ui::kKeyF1 + 8);
  user().pressKey(*window, ui::kKeyF1, false);
  EXPECT_EQ(keys, (std::vector{ui::kKeyF1 + 8, ui::kKeyF1})) << "F1 without Ctrl is no shortcut";
}

TEST_P(Contract, HiddenOrDisabledItemsTakeNoShortcut) {
  auto window = open(form("main window"));
  int started = 0, paused = 0;
  window->menuItem("开始控制").on(ui::Event::Clicked, [&] { ++started; });
  window->menuItem("暂停控制").on(ui::Event::Clicked, [&] { ++paused; });
  // One item is hidden and the other disabled, so each state has to stop the shortcut on its own.
  window->menuItem("开始控制").setVisible(false);
  window->menuItem("暂停控制").setEnabled(false);
  user().focus(*window, "编辑框2");
  user().pressKey(*window, ui::kKeyF1, true);
  user().pressKey(*window, ui::kKeyF1 + 1, true);
  EXPECT_EQ(started, 0);
  EXPECT_EQ(paused, 0);
}

} // namespace contract
