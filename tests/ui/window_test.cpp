/*
 * Builds windows straight from designs, with no toolkit, and checks what the window model does by
 * itself: radio groups, lookup by name, menus, shortcuts and events. User actions enter through
 * userClick(), choose() and pressKey(), and their effect is read from the controls' state or from
 * counters in handlers. A wrong name, a wrong type or an invalid check mark is a programming error
 * and throws std::logic_error.
 */
#include "ui/shortcut.h"
#include "ui/window.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

// A tabPage of -1 is for buttons whose parent has no pages.
ControlDesign radio(const char* name, const char* parent, bool checked = false, int tabPage = -1) {
  return {.kind = ControlKind::RadioButton, .name = name, .parent = parent, .tabPage = tabPage, .checked = checked};
}

// Holds four radio groups: one in each group box and one on each page of the tab control. Both
// pages start with a checked button under the same parent, which works only because the page is
// part of what makes a group.
WindowDesign radioWindow() {
  WindowDesign d;
  d.controls = {
      {.kind = ControlKind::GroupBox, .name = "分组框1"},
      {.kind = ControlKind::GroupBox, .name = "分组框2"},
      {.kind = ControlKind::TabControl, .name = "选择夹1", .items = {"一", "二"}},
      radio("语音打字单选框", "分组框1"),
      radio("混合模式单选框", "分组框1", true),
      radio("中文单选框", "分组框2", true),
      radio("英文单选框", "分组框2"),
      radio("页一甲", "选择夹1", true, 0),
      radio("页二甲", "选择夹1", true, 1),
      radio("页一乙", "选择夹1", false, 0),
  };
  return d;
}

// With an empty name the item is looked up by its caption.
MenuItemDesign item(const char* caption, const char* name = "") { return {.name = name, .caption = caption}; }

WindowDesign menuWindow() {
  WindowDesign d;
  d.menus = {
      {.caption = "语音控制", .items = {item("开始控制"), item("-"), item("隐藏窗口")}},
      {.caption = "系统帮助",
       .items = {item("-"), {.caption = "动画演示", .items = {item("下载解压"), item("效果演示", "演示5")}}}},
  };
  return d;
}

} // namespace

TEST(RadioGroups, CheckingOneClearsOnlyItsOwnGroup) {
  Window window(radioWindow());
  auto& typing = window.get<RadioButton>("语音打字单选框");
  typing.userClick();
  EXPECT_TRUE(typing.isChecked());
  EXPECT_FALSE(window.get<RadioButton>("混合模式单选框").isChecked());
  EXPECT_TRUE(window.get<RadioButton>("中文单选框").isChecked()) << "another parent is another group";

  // This button is on page 0, so it clears the other button there. The checked one on page 1 has
  // the same parent but stays as it is.
  window.get<RadioButton>("页一乙").userClick();
  EXPECT_FALSE(window.get<RadioButton>("页一甲").isChecked());
  EXPECT_TRUE(window.get<RadioButton>("页二甲").isChecked()) << "each tab page is a group of its own";
}

TEST(RadioGroups, ProgramMayClearAButtonAndClickingACheckedOneKeepsIt) {
  Window window(radioWindow());
  auto& chinese = window.get<RadioButton>("中文单选框");
  // Clearing by program does not pass the check mark to another button of the group.
  chinese.setChecked(false);
  EXPECT_FALSE(chinese.isChecked());
  EXPECT_FALSE(window.get<RadioButton>("英文单选框").isChecked()) << "a group may have none selected";

  int clicks = 0;
  auto& mixed = window.get<RadioButton>("混合模式单选框");
  mixed.on(Event::Clicked, [&] { ++clicks; });
  // Unlike a check box, a checked radio button does not flip when clicked, but the click still
  // raises Clicked.
  mixed.userClick();
  EXPECT_TRUE(mixed.isChecked());
  EXPECT_EQ(clicks, 1);
}

TEST(WindowControls, TypedHandlesByDesignName) {
  Window window(radioWindow());
  EXPECT_TRUE(window.has("分组框1"));
  EXPECT_FALSE(window.has("分组框9"));
  EXPECT_EQ(window.get<TabControl>("选择夹1").count(), 2);
  // The control exists but has another type. That throws as a missing name does, so get() hands
  // out no null to check for.
  EXPECT_THROW(window.get<Slider>("分组框1"), std::logic_error) << "a group box is no slider";
  EXPECT_THROW(window.control("分组框9"), std::logic_error);
}

TEST(WindowMenus, ItemsAreFoundByNameOrCaptionAtAnyDepth) {
  Window window(menuWindow());
  // The separator counts among the three items, though it cannot be looked up.
  EXPECT_EQ(window.menuItem("语音控制").items().size(), 3u);
  EXPECT_EQ(window.menuItem("隐藏窗口").caption(), "隐藏窗口");
  EXPECT_EQ(window.menuItem("下载解压").caption(), "下载解压") << "inside a submenu";
  EXPECT_EQ(window.menuItem("演示5").caption(), "效果演示") << "a name of its own wins over the caption";
  // This item has the name "演示5", so its caption is not a key for it.
  EXPECT_THROW(window.menuItem("效果演示"), std::logic_error);
  EXPECT_THROW(window.menuItem("-"), std::logic_error) << "separators are not items to find";
}

TEST(WindowMenus, ItemKeepsItsNameWhenTheCaptionChanges) {
  Window window(menuWindow());
  // The lookup key stays the caption from the design, so code that switches this text goes on
  // using the first one.
  window.menuItem("隐藏窗口").setCaption("显示窗口");
  EXPECT_EQ(window.menuItem("隐藏窗口").caption(), "显示窗口");
}

TEST(WindowMenus, DisabledItemIgnoresAChoice) {
  Window window(menuWindow());
  auto& start = window.menuItem("开始控制");
  int chosen = 0;
  start.on(Event::Clicked, [&] { ++chosen; });
  start.setEnabled(false);
  // A choice of a disabled item is dropped silently: no Clicked and no exception.
  start.choose();
  EXPECT_EQ(chosen, 0);
  start.setEnabled(true);
  start.choose();
  EXPECT_EQ(chosen, 1);
}

TEST(WindowMenus, OnlyACheckableItemTakesACheckMark) {
  WindowDesign d = menuWindow();
  // Index 2 is "隐藏窗口", since the separator takes index 1.
  d.menus[0].items[2].checkable = true;
  Window window(d);
  window.menuItem("隐藏窗口").setChecked(true);
  EXPECT_TRUE(window.menuItem("隐藏窗口").isChecked());
  EXPECT_THROW(window.menuItem("开始控制").setChecked(true), std::logic_error);
  // Clearing the mark of a plain item is allowed, as it asks for nothing the item cannot show.
  // Only setting it throws.
  window.menuItem("开始控制").setChecked(false);
  // Item 0 is not checkable, so the constructor must refuse this design just as setChecked(true)
  // refuses the call.
  d.menus[0].items[0].checked = true;
  EXPECT_THROW(Window{d}, std::logic_error) << "a design that checks a plain item";
}

// Modifiers must match both ways: a missing Ctrl fails, and so does an extra Shift. Letters match
// in either case, so "Alt+x" takes 'X'. Function keys end at F24, an unknown modifier spoils the
// whole shortcut instead of being skipped, and an empty shortcut does not match even key 0.
TEST(WindowMenus, ShortcutsMatchTheirKeyAndExactlyTheirModifiers) {
  struct Case {
    const char* shortcut;
    EventArgs key;
    bool matches;
  } cases[] = {
      {"Ctrl+F1", {.key = kKeyF1, .control = true}, true},
      {"Ctrl+F7", {.key = kKeyF1 + 6, .control = true}, true},
      {"Ctrl+F1", {.key = kKeyF1}, false},
      {"Ctrl+F1", {.key = kKeyF1, .shift = true, .control = true}, false},
      {"F5", {.key = kKeyF1 + 4}, true},
      {"Ctrl+Shift+S", {.key = 'S', .shift = true, .control = true}, true},
      {"Alt+x", {.key = 'X', .alt = true}, true},
      {"Ctrl+F25", {.key = kKeyF1 + 24, .control = true}, false},
      {"Hyper+F1", {.key = kKeyF1}, false},
      {"", {.key = 0}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(matchesShortcut(c.shortcut, c.key), c.matches) << c.shortcut;
}

TEST(WindowMenus, AKeyChoosesTheReachableItemWithThatShortcutOrRaisesKeyDown) {
  WindowDesign d = menuWindow();
  d.menus[0].items[0].shortcut = "Ctrl+F1";
  // This is "下载解压", inside the submenu "动画演示" of the second menu.
  d.menus[1].items[1].items[0].shortcut = "Ctrl+F2";
  Window window(d);
  int started = 0, unpacked = 0, keyDowns = 0;
  window.menuItem("开始控制").on(Event::Clicked, [&] { ++started; });
  window.menuItem("下载解压").on(Event::Clicked, [&] { ++unpacked; });
  window.on(Event::KeyDown, [&] { ++keyDowns; });
  EXPECT_TRUE(window.pressKey({.key = kKeyF1, .control = true}));
  EXPECT_TRUE(window.pressKey({.key = kKeyF1 + 1, .control = true})) << "inside a submenu";
  // Disables the submenu and not the item. The item can no longer be reached through the menu, so
  // its shortcut stops working and the key goes on to KeyDown.
  window.menuItem("动画演示").setEnabled(false);
  EXPECT_FALSE(window.pressKey({.key = kKeyF1 + 1, .control = true})) << "its menu cannot open";
  window.menuItem("开始控制").setEnabled(false);
  // A disabled item in a menu that can open still consumes its key: pressKey() returns true, but
  // neither Clicked nor KeyDown is raised.
  EXPECT_TRUE(window.pressKey({.key = kKeyF1, .control = true})) << "still the menu's key";
  EXPECT_FALSE(window.pressKey({.key = kKeyF1}));
  EXPECT_EQ(started, 1);
  EXPECT_EQ(unpacked, 1);
  // The two are Ctrl+F2 while its submenu was disabled and F1 without Ctrl, the same presses that
  // returned false.
  EXPECT_EQ(keyDowns, 2);
}

TEST(WindowMenus, AMenuOpensWhileEnabledWithAVisibleItem) {
  Window window(menuWindow());
  auto& demos = window.menuItem("动画演示");
  EXPECT_TRUE(demos.canOpen());
  window.menuItem("下载解压").setVisible(false);
  window.menuItem("演示5").setVisible(false);
  EXPECT_FALSE(demos.canOpen());
  // One visible item is enough to open the menu again, so the false below comes from disabling it
  // and nothing else.
  window.menuItem("演示5").setVisible(true);
  demos.setEnabled(false);
  EXPECT_FALSE(demos.canOpen());
}

TEST(WindowEvents, CreatedIsRaisedOnceAndHandlersMayReplaceThemselves) {
  Window window(radioWindow());
  int created = 0;
  window.on(Event::Created, [&] {
    ++created;
    // Replaces the handler that is running, so the window must keep the running one alive until it
    // returns.
    window.on(Event::Created, [&] { created += 100; });
  });
  window.raiseCreatedOnce();
  // If Created were raised again, the replacement would run and the count would be 101.
  window.raiseCreatedOnce();
  EXPECT_EQ(created, 1);
  EXPECT_TRUE(window.isCreated());
}

TEST(WindowEvents, OwnedPeerGoesBeforeTheControlsItMirrors) {
  struct DetachingPeer : Peer {
    Window& window;
    // Points to a flag outside the window's block, so the result can still be read when window and
    // peer are gone.
    bool* destroyed;
    DetachingPeer(Window& w, bool* d) : window(w), destroyed(d) {}
    ~DetachingPeer() override {
      // Walks the window's controls from the peer's destructor. If the window destroyed its
      // controls first, this loop would use dead objects.
      for (const auto& control : window.controls()) control->attach(nullptr); // must still exist
      *destroyed = true;
    }
    void update(Aspect) override {}
  };
  bool destroyed = false;
  {
    Window window(radioWindow());
    // The window takes ownership here, so the end of the block destroys the peer together with the
    // window.
    window.adoptPeer(std::make_unique<DetachingPeer>(window, &destroyed));
    EXPECT_NE(window.peer(), nullptr);
  }
  EXPECT_TRUE(destroyed);
}
