// Controls are reached by design name as the type of their kind, and as nothing else.

#include "tests/ui/contract/backend.h"
#include "tests/ui/contract/designs.h"

namespace contract {

TEST_P(Contract, ControlsAreReachedAsTheirOwnKindOnly) {
  ui::WindowDesign design = form("main window");
  design.controls.push_back({.kind = ui::ControlKind::RadioButton, .name = "单选框1", .rect = {200, 140, 60, 24}});
  design.controls.push_back({.kind = ui::ControlKind::Label, .name = "标签1", .rect = {270, 140, 60, 24}});
  auto window = open(design);
  EXPECT_NO_THROW(window->get<ui::EditBox>("编辑框1"));
  EXPECT_NO_THROW(window->get<ui::ListBox>("列表框1"));
  EXPECT_NO_THROW(window->get<ui::ItemControl>("列表框1"));
  EXPECT_NO_THROW(window->get<ui::Button>("按钮1"));
  EXPECT_NO_THROW(window->get<ui::Label>("标签1"));
  EXPECT_NO_THROW(window->get<ui::RadioButton>("单选框1"));
  EXPECT_NO_THROW(window->get<ui::CheckBox>("单选框1")) << "a radio button is a check box with a group";
  EXPECT_NO_THROW(window->get("标签1"));
  EXPECT_THROW(window->get<ui::ComboBox>("列表框1"), std::logic_error);
  EXPECT_THROW(window->get<ui::Button>("选择框1"), std::logic_error);
  EXPECT_THROW(window->get<ui::Label>("按钮1"), std::logic_error);
  EXPECT_THROW(window->get<ui::RadioButton>("选择框1"), std::logic_error);
  EXPECT_THROW(window->get<ui::EditBox>("没有这个"), std::logic_error);
}

} // namespace contract
