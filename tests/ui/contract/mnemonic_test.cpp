// Mnemonics: Alt and the letter after "&" in a button's caption click the button, once, while
// it is on show; the mnemonic follows the caption.

#include "tests/ui/contract/backend.h"

namespace contract {

namespace {

// Puts a button on the second page of a tab control that starts on the first, then checks when its
// mnemonic reaches it. The case goes from the hidden page to the shown one and ends with the
// letter pressed without Alt.
ui::WindowDesign pagesWithAButton() {
  using K = ui::ControlKind;
  ui::WindowDesign d;
  d.name = "pages";
  d.caption = "pages";
  d.rect = {40, 40, 420, 220};
  d.controls = {
      {.kind = K::EditBox, .name = "编辑框1", .rect = {10, 10, 150, 24}},
      {.kind = K::TabControl, .name = "选择夹1", .rect = {10, 40, 380, 120}, .items = {"一", "二"}, .selection = 0},
      {.kind = K::Button, .name = "按钮5", .caption = "实时显示坐标(&Z)", .rect = {20, 40, 160, 28}, .parent = "选择夹1",
       .tabPage = 1},
  };
  return d;
}

} // namespace

TEST_P(Contract, AltAndTheMnemonicClickAButtonOnShow) {
  auto window = open(pagesWithAButton());
  auto& button = window->get("按钮5");
  int clicks = 0;
  button.on(ui::Event::Clicked, [&] {
    ++clicks;
    // Odd counts set the stopping caption and even ones the first again; both carry the same
    // letter.
    button.setCaption(clicks % 2 ? "按Alt + Z键停止(&Z)" : "实时显示坐标(&Z)");
  });
  user().focus(*window, "编辑框1");
  user().pressKey(*window, 'Z', false, true);
  EXPECT_EQ(clicks, 0) << "the button's page is not shown";

  window->get<ui::TabControl>("选择夹1").select(1);
  settle();
  // The focus returns to the edit box, so the click cannot come from the button having it.
  user().focus(*window, "编辑框1");
  user().pressKey(*window, 'Z', false, true);
  EXPECT_EQ(clicks, 1);
  user().pressKey(*window, 'Z', false, true);
  EXPECT_EQ(clicks, 2) << "the new caption has the same mnemonic";
  user().pressKey(*window, 'Z');
  EXPECT_EQ(clicks, 2) << "Z alone goes to the edit box";
}

} // namespace contract
