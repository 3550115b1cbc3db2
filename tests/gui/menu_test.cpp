// The menu bar mirrors the window's menu items, and choices reach their handlers.

#include "tests/gui/every_kind.h"
#include "tests/gui/gui_test.h"

#include <wx/menu.h>

using namespace gui_test;

namespace {

// Opens the full window and gives the tests ways from a model item, through its peer, to the wx
// item or menu that shows it.
class Menus : public GuiTest {
protected:
  void SetUp() override {
    GuiTest::SetUp();
    // A skip in the base SetUp returns only from that function. Without this check the code would
    // go on to use a toolkit that was never made.
    if (IsSkipped()) return;
    window = open(everyKindDesign());
    // The frame owns the bar, so this pointer is good only while the window is open. The tests
    // keep using it after menus are shown and hidden, so the peers must change this bar and not
    // replace it.
    bar = frameOf(*window).GetMenuBar();
  }
  void TearDown() override {
    // The window must go before the toolkit that made it, which the base class destroys.
    window.reset();
    GuiTest::TearDown();
  }

  // Null when the item has no menu peer.
  static wxMenuItem* itemOf(ui::MenuItem& item) {
    auto* peer = dynamic_cast<ui::wx::MenuItemPeer*>(item.peer());
    return peer ? peer->item() : nullptr;
  }
  // Works for a menu on the bar and for a nested one such as "动画演示", since both are items that
  // hold items. The item must have a menu peer.
  wxMenu* menu(const char* name) {
    return dynamic_cast<ui::wx::MenuItemPeer*>(window->menuItem(name).peer())->submenu();
  }
  // Separators are written as "-", as in the design. Other labels come without their shortcut.
  std::vector<wxString> labels(wxMenu* m) {
    std::vector<wxString> result;
    for (wxMenuItem* item : m->GetMenuItems())
      result.push_back(item->IsSeparator() ? wxString("-") : item->GetItemLabelText());
    return result;
  }
  std::vector<wxString> menuBarLabels() {
    std::vector<wxString> result;
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) result.push_back(bar->GetMenuLabelText(i));
    return result;
  }
  // Sends the frame the event a click would cause. GTK takes no part, so it neither flips a check
  // mark nor holds back a disabled item; a test has to imitate the first and can check the second.
  void choose(ui::MenuItem& item) {
    wxCommandEvent event(wxEVT_MENU, itemOf(item)->GetId());
    frameOf(*window).GetEventHandler()->ProcessEvent(event);
  }

  std::unique_ptr<ui::Window> window;
  wxMenuBar* bar = nullptr;
};

} // namespace

TEST_F(Menus, TreeWithSeparatorsShortcutsAndInitialFlags) {
  // The helper below dereferences the bar, so the test cannot go on without it.
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(menuBarLabels(), (std::vector<wxString>{wx("语音控制"), wx("我的菜单"), wx("系统帮助")}))
      << "an invisible menu is left out";
  EXPECT_EQ(labels(menu("语音控制")), (std::vector<wxString>{wx("开始控制"), wx("暂停控制"), "-", wx("显示最前"),
                                                             wx("隐藏窗口"), wx("退出程序")}));
  wxMenuItem* start = itemOf(window->menuItem("开始控制"));
  // GetItemLabel keeps the shortcut after a tab, unlike the label text compared above.
  EXPECT_EQ(start->GetItemLabel(), wx("开始控制\tCtrl+F1"));
  ASSERT_NE(start->GetAccel(), nullptr);
  EXPECT_EQ(start->GetAccel()->GetKeyCode(), WXK_F1);
  EXPECT_EQ(start->GetAccel()->GetFlags(), wxACCEL_CTRL);
  EXPECT_FALSE(itemOf(window->menuItem("暂停控制"))->IsEnabled());
  EXPECT_TRUE(itemOf(window->menuItem("显示最前"))->IsChecked());
  EXPECT_EQ(labels(menu("我的菜单")), (std::vector<wxString>{wx("自定义一"), wx("自定义三")}));
  EXPECT_EQ(labels(menu("动画演示")), (std::vector<wxString>{wx("下载解压"), wx("效果演示")}));
}

TEST_F(Menus, ModelChangesReachTheMenus) {
  window->menuItem("隐藏窗口").setCaption("显示窗口");
  window->menuItem("开始控制").setEnabled(false);
  window->menuItem("暂停控制").setEnabled(true);
  window->menuItem("显示最前").setChecked(false);
  EXPECT_EQ(itemOf(window->menuItem("隐藏窗口"))->GetItemLabelText(), wx("显示窗口"));
  EXPECT_FALSE(itemOf(window->menuItem("开始控制"))->IsEnabled());
  EXPECT_TRUE(itemOf(window->menuItem("暂停控制"))->IsEnabled());
  EXPECT_FALSE(itemOf(window->menuItem("显示最前"))->IsChecked());

  // The caption of a top-level menu belongs to the bar, so it is read there by position.
  window->menuItem("语音控制").setCaption("控制");
  EXPECT_EQ(bar->GetMenuLabelText(0), wx("控制"));
}

// The second item must return between its neighbours, not at the end. That needs its place worked
// out from the items visible at that moment.
TEST_F(Menus, HiddenItemsLeaveAndComeBackInTheirPlace) {
  window->menuItem("自定义二").setVisible(true);
  EXPECT_EQ(labels(menu("我的菜单")), (std::vector<wxString>{wx("自定义一"), wx("自定义二"), wx("自定义三")}));
  window->menuItem("自定义一").setVisible(false);
  window->menuItem("自定义三").setVisible(false);
  EXPECT_EQ(labels(menu("我的菜单")), (std::vector<wxString>{wx("自定义二")}));
  // The item is out of the menu now, so the new caption has to come from the model when it is
  // shown again.
  window->menuItem("自定义一").setCaption("记事本");
  window->menuItem("自定义一").setVisible(true);
  EXPECT_EQ(labels(menu("我的菜单")), (std::vector<wxString>{wx("记事本"), wx("自定义二")}))
      << "a caption changed while hidden shows when it comes back";

  // Shows the fourth menu and hides the second, which leaves the first, third and fourth in design
  // order.
  window->menuItem("隐藏菜单").setVisible(true);
  window->menuItem("我的菜单").setVisible(false);
  EXPECT_EQ(menuBarLabels(), (std::vector<wxString>{wx("语音控制"), wx("系统帮助"), wx("隐藏菜单")}));
}

TEST_F(Menus, ChoicesRaiseClickedAndLeaveCheckMarksToTheProgram) {
  auto& onTop = window->menuItem("显示最前");
  int clicks = 0;
  onTop.on(ui::Event::Clicked, [&] {
    ++clicks;
    onTop.setChecked(!onTop.isChecked());
  });
  // The model still says checked when the event arrives, so the handler's toggle gives unchecked.
  // If the flipped mark were copied into the model first, the toggle would turn it back on.
  itemOf(onTop)->Check(false); // GTK flips a check item's mark as it is chosen
  choose(onTop);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(onTop.isChecked());
  EXPECT_FALSE(itemOf(onTop)->IsChecked());

  int paused = 0;
  window->menuItem("暂停控制").on(ui::Event::Clicked, [&] { ++paused; });
  // The event is sent although the item is disabled, so the refusal must come from the code that
  // handles it.
  choose(window->menuItem("暂停控制"));
  EXPECT_EQ(paused, 0) << "a disabled item cannot be chosen";
}

TEST_F(Menus, PopUpCopyShowsTheMenuAsItIsNow) {
  window->menuItem("暂停控制").setEnabled(true);
  window->menuItem("隐藏窗口").setVisible(false);
  // Filled by buildPopupMenu with the model item behind each id, so that a choice in the copy can
  // be traced back.
  std::map<int, ui::MenuItem*> ids;
  auto popup = ui::wx::buildPopupMenu(window->menuItem("语音控制"), ids);
  EXPECT_EQ(labels(popup.get()),
            (std::vector<wxString>{wx("开始控制"), wx("暂停控制"), "-", wx("显示最前"), wx("退出程序")}));
  // Positions count visible entries and separators: the separator is at 2 and "显示最前" at 3.
  wxMenuItem* pause = popup->FindItemByPosition(1);
  EXPECT_TRUE(pause->IsEnabled());
  EXPECT_EQ(ids.at(pause->GetId()), &window->menuItem("暂停控制"));
  EXPECT_TRUE(popup->FindItemByPosition(3)->IsChecked());
  EXPECT_FALSE(popup->FindItemByPosition(0)->IsCheckable()) << "a plain item is no check item";

  window->menuItem("下载解压").setVisible(false);
  window->menuItem("效果演示").setVisible(false);
  auto help = ui::wx::buildPopupMenu(window->menuItem("系统帮助"), ids);
  // FindItem turns the label into an id, and FindChildItem looks that id up among the direct
  // entries. The entry stays in the menu when its children are hidden, but disabled.
  wxMenuItem* demos = help->FindChildItem(help->FindItem(wx("动画演示")));
  ASSERT_NE(demos, nullptr);
  EXPECT_FALSE(demos->IsEnabled()) << "a submenu with nothing to show";
}
