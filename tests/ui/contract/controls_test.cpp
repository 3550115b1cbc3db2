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
  // One control can answer to more than one type: the list box is also reached as an item control,
  // as the radio button below is as a check box.
  EXPECT_NO_THROW(window->get<ui::ItemControl>("列表框1"));
  EXPECT_NO_THROW(window->get<ui::Button>("按钮1"));
  EXPECT_NO_THROW(window->get<ui::Label>("标签1"));
  EXPECT_NO_THROW(window->get<ui::RadioButton>("单选框1"));
  EXPECT_NO_THROW(window->get<ui::CheckBox>("单选框1")) << "a radio button is a check box with a group";
  EXPECT_NO_THROW(window->get("标签1"));
  // A wrong type must throw std::logic_error instead of handing out a reference of the wrong kind.
  // The last check asks the same for a name that no control has.
  EXPECT_THROW(window->get<ui::ComboBox>("列表框1"), std::logic_error);
  EXPECT_THROW(window->get<ui::Button>("选择框1"), std::logic_error);
  EXPECT_THROW(window->get<ui::Label>("按钮1"), std::logic_error);
  EXPECT_THROW(window->get<ui::RadioButton>("选择框1"), std::logic_error);
  EXPECT_THROW(window->get<ui::EditBox>("没有这个"), std::logic_error);
}

// Covers a colour given in the design, one set later and the return to the default. Colours are
// 0x00BBGGRR, so 0x0000FF is red and 0xFF0000 is blue.
TEST_P(Contract, TextColourChangesWhileTheWindowIsOpen) {
  ui::WindowDesign design = form("main window");
  design.controls.push_back({.kind = ui::ControlKind::Label, .name = "标签1", .caption = "你好", .rect = {270, 140, 60, 24},
                             .textStyle = {.colour = 0x00FF00}});
  auto window = open(design);
  EXPECT_EQ(user().textColour(*window, "标签1"), 0x00FF00);
  EXPECT_EQ(user().textColour(*window, "编辑框1"), -1);
  window->get("编辑框1").setTextColour(0x0000FF);
  window->get("标签1").setTextColour(0xFF0000);
  // The screen is asked only after settling, which leaves a back end free to apply the change a
  // little later.
  settle();
  EXPECT_EQ(user().textColour(*window, "编辑框1"), 0x0000FF);
  EXPECT_EQ(user().textColour(*window, "标签1"), 0xFF0000);
  // Setting -1 takes the colour away again, so the control must not stay red.
  window->get("编辑框1").setTextColour(-1);
  settle();
  EXPECT_EQ(user().textColour(*window, "编辑框1"), -1);
}

TEST_P(Contract, AnEditBoxShowsTheFontHeightOfItsDesign) {
  ui::WindowDesign design = form("main window");
  design.controls.push_back({.kind = ui::ControlKind::EditBox, .name = "编辑框5", .rect = {200, 140, 120, 24},
                             .textStyle = {.face = "宋体", .pixelHeight = 14}});
  design.controls.push_back({.kind = ui::ControlKind::EditBox, .name = "编辑框6", .rect = {200, 170, 120, 28},
                             .textStyle = {.face = "没有这种字体", .pixelHeight = 20}});
  auto window = open(design);
  // One pixel of tolerance leaves room for rounding when a font is matched to a height: 13 to 15
  // pass here.
  EXPECT_NEAR(user().fontPixelHeight(*window, "编辑框5"), 14, 1);
  EXPECT_NEAR(user().fontPixelHeight(*window, "编辑框6"), 20, 1) << "a face that is not installed keeps the height";
}

TEST_P(Contract, ADoubleClickOnALabelReachesIt) {
  ui::WindowDesign design = form("main window");
  design.controls.push_back({.kind = ui::ControlKind::Label, .name = "标签1", .caption = "×", .rect = {270, 140, 25, 25}});
  auto window = open(design);
  int doubleClicks = 0;
  window->get("标签1").on(ui::Event::DoubleClicked, [&] { ++doubleClicks; });
  user().doubleClick(*window, "标签1");
  // Exactly one event is expected; a back end that reported both presses of the double-click as
  // double-clicks would count 2.
  EXPECT_EQ(doubleClicks, 1);
}

// Lumetra's buttons sit on its skin picture.
TEST_P(Contract, APictureButtonOverAPictureIsClicked) {
  ui::WindowDesign design = form("main window");
  design.controls.push_back({.kind = ui::ControlKind::PictureBox, .name = "图片框1", .rect = {200, 140, 192, 80}});
  // The button spans x 200 to 218 and y 188 to 206, wholly inside the picture's 200 to 392 and 140
  // to 220, so a click on it also falls within the picture.
  design.controls.push_back({.kind = ui::ControlKind::PictureButton, .name = "图形按钮1", .rect = {200, 188, 18, 18}});
  auto window = open(design);
  int clicks = 0, pictureClicks = 0;
  window->get<ui::PictureButton>("图形按钮1").on(ui::Event::Clicked, [&] { ++clicks; });
  window->get<ui::PictureBox>("图片框1").on(ui::Event::Clicked, [&] { ++pictureClicks; });
  user().click(*window, "图形按钮1");
  EXPECT_EQ(clicks, 1);
  // The click must not pass through to the picture underneath.
  EXPECT_EQ(pictureClicks, 0);
}

TEST_P(Contract, AnEditBoxShowsTheStretchTheProgramSelects) {
  auto window = open(form("main window"));
  auto& box = window->get<ui::EditBox>("编辑框1");
  const std::string first = "第一句，mixed text。\r\n";
  box.setText(first + "第二句。\r\nThird.");
  // select() takes byte offsets into the UTF-8 text, with the end excluded. The second sentence
  // has four characters but 12 bytes, so the stretch runs from first.size() to first.size() + 12.
  // A back end whose edit box counts in characters has to convert.
  box.select(first.size(), first.size() + std::string("第二句。").size());
  settle();
  EXPECT_EQ(user().selectedText(*window, "编辑框1"), "第二句。");
  // Starting two bytes earlier takes in the "\r\n" that ends the first line. Line breaks must come
  // back as both characters, whatever the edit box keeps inside.
  box.select(first.size() - 2, box.text().size());
  settle();
  EXPECT_EQ(user().selectedText(*window, "编辑框1"), "\r\n第二句。\r\nThird.");
  // Equal ends select nothing, and the earlier selection must be gone.
  box.select(0, 0);
  settle();
  EXPECT_EQ(user().selectedText(*window, "编辑框1"), "");
}

} // namespace contract
