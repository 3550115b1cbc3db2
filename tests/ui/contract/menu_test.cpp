// Menus: only checkable items are check items and the program alone sets their marks; a menu
// with nothing to show does not open; a menu pops up over a window.

#include "tests/ui/contract/backend.h"
#include "tests/ui/contract/designs.h"

namespace contract {

// Works the menus of form() from both sides: the program shows, hides, disables and marks items,
// and the user chooses them or looks at what is drawn. The results are read from the user's view
// or from what the Clicked handlers recorded, so a handler has to be attached before its item is
// chosen.
TEST_P(Contract, OnlyCheckableItemsAreCheckItems) {
  auto window = open(form("main window"));
  for (const auto& item : window->menuItem("语音控制").items()) {
    if (item->isSeparator()) continue;
    EXPECT_EQ(user().drawnAsCheckItem(*item), item->isCheckable()) << item->name();
  }
  auto& onTop = window->menuItem("显示最前");
  // The mark is flipped here and nowhere else. A back end that flipped it as well would undo this,
  // and the first choice would leave no mark.
  onTop.on(ui::Event::Clicked, [&] { onTop.setChecked(!onTop.isChecked()); });
  user().chooseMenuItem(onTop);
  EXPECT_TRUE(user().showsCheckMark(onTop));
  user().chooseMenuItem(onTop);
  EXPECT_FALSE(user().showsCheckMark(onTop));

  auto& plain = window->menuItem("隐藏窗口");
  int chosen = 0;
  plain.on(ui::Event::Clicked, [&] { ++chosen; });
  user().chooseMenuItem(plain);
  EXPECT_EQ(chosen, 1);
  EXPECT_FALSE(user().showsCheckMark(plain));
  plain.setEnabled(false);
  user().chooseMenuItem(plain);
  EXPECT_EQ(chosen, 1) << "a disabled item cannot be chosen";
  EXPECT_FALSE(user().showsCheckMark(plain));
}

TEST_P(Contract, AMenuWithEveryItemHiddenDoesNotOpen) {
  auto window = open(form("main window"));
  auto& custom = window->menuItem("我的菜单");
  EXPECT_TRUE(user().opens(custom));
  for (const auto& item : custom.items()) item->setVisible(false);
  EXPECT_FALSE(user().opens(custom)) << "no empty box";
  window->menuItem("自定义二").setVisible(true);
  EXPECT_TRUE(user().opens(custom));

  // The same rule one level down: this item is itself an entry of another menu.
  auto& demos = window->menuItem("动画演示");
  for (const auto& item : demos.items()) item->setVisible(false);
  EXPECT_FALSE(user().opens(demos));
  window->menuItem("效果演示").setVisible(true);
  EXPECT_TRUE(user().opens(demos));
}

TEST_P(Contract, AMenuPopsUpOverAWindowAndTheChosenItemIsClicked) {
  auto window = open(form("main window"));
  std::vector<std::string> clicked;
  for (const auto& item : window->menuItem("语音控制").items())
    item->on(ui::Event::Clicked, [&, caption = item->caption()] { clicked.push_back(caption); });
  // The choice is set up first, because the case has no turn of its own while popUpMenu has the
  // menu open.
  user().chooseInNextPopUp("暂停控制");
  toolkit().popUpMenu(window->menuItem("语音控制"), window.get());
  settle();
  // Each item records its clicks, so this also shows that no other item was clicked and that this
  // one was clicked once.
  EXPECT_EQ(clicked, std::vector<std::string>{"暂停控制"});
}

} // namespace contract
