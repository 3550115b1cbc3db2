// Changes the program makes to the models reach the widgets.

#include "tests/gui/every_kind.h"
#include "tests/gui/gui_test.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/mstream.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

using namespace gui_test;

namespace {

using ModelToWidget = EveryKindTest;

// Encodes a solid picture of colour 200, 30, 40 to PNG in memory, so a test can hand a picture box
// encoded bytes and later recognise that colour in what is drawn.
std::string pngOf(int width, int height) {
  wxImage image(width, height);
  image.SetRGB(wxRect(0, 0, width, height), 200, 30, 40);
  wxMemoryOutputStream out;
  image.SaveFile(out, wxBITMAP_TYPE_PNG);
  // The string is sized from the stream first, because CopyTo writes into memory that must already
  // exist.
  std::string bytes(out.GetSize(), '\0');
  out.CopyTo(bytes.data(), bytes.size());
  return bytes;
}

} // namespace

TEST_F(ModelToWidget, CaptionsChecksAndVisibility) {
  window->setCaption("新标题");
  window->get<ui::CheckBox>("选择框1").setCaption("关闭命令");
  window->get<ui::CheckBox>("选择框1").setChecked(false);
  window->control("按钮1").setVisible(false);
  window->control("按钮2").setEnabled(true);
  EXPECT_EQ(frameOf(*window).GetTitle(), wx("新标题"));
  EXPECT_EQ(widget(*window, "选择框1")->GetLabel(), wx("关闭命令"));
  EXPECT_FALSE(widget<wxCheckBox>(*window, "选择框1")->GetValue());
  EXPECT_FALSE(widget(*window, "按钮1")->IsShown());
  EXPECT_TRUE(widget(*window, "按钮2")->IsEnabled());

  // Hiding a parent leaves the child's own shown flag alone, so IsShown would still be true here;
  // IsShownOnScreen also looks at the ancestors.
  window->control("分组框1").setVisible(false);
  EXPECT_FALSE(widget(*window, "选择框1")->IsShownOnScreen()) << "hiding a group box hides what it holds";
}

// Checking one button has to clear the other in its group. Unchecking it again must then leave
// both off, with the model of the second agreeing.
TEST_F(ModelToWidget, RadioButtonsFollowTheirGroup) {
  auto& typing = window->get<ui::RadioButton>("单选框1");
  auto& mixed = window->get<ui::RadioButton>("单选框2");
  typing.setChecked(true);
  EXPECT_TRUE(widget<wxRadioButton>(*window, "单选框1")->GetValue());
  EXPECT_FALSE(widget<wxRadioButton>(*window, "单选框2")->GetValue());
  typing.setChecked(false);
  EXPECT_FALSE(widget<wxRadioButton>(*window, "单选框1")->GetValue()) << "a group may be left with none selected";
  EXPECT_FALSE(mixed.isChecked());
}

TEST_F(ModelToWidget, ItemsAndSelections) {
  auto& list = window->get<ui::ListBox>("列表框1");
  list.setItems({"[甲]", "[乙]"});
  list.addItem("[丙]");
  // Indexes count from zero: two items set and one added make index 2 the last. Selecting -1
  // further down clears the selection, which wx reports as wxNOT_FOUND.
  list.select(2);
  auto* listWidget = widget<wxListBox>(*window, "列表框1");
  ASSERT_EQ(listWidget->GetCount(), 3u);
  EXPECT_EQ(listWidget->GetString(2), wx("[丙]"));
  EXPECT_EQ(listWidget->GetSelection(), 2);
  list.select(-1);
  EXPECT_EQ(listWidget->GetSelection(), wxNOT_FOUND);

  window->get<ui::ComboBox>("组合框1").select(2);
  EXPECT_EQ(widget<wxChoice>(*window, "组合框1")->GetSelection(), 2);

  auto& report = window->get<ui::ReportList>("超级列表框1");
  report.setRows({{"打开", "0"}, {"关闭", "1"}});
  report.select(1);
  auto* reportWidget = widget<wxListCtrl>(*window, "超级列表框1");
  ASSERT_EQ(reportWidget->GetItemCount(), 2);
  // Row 1, column 1 is the second cell of the second row, so this also shows that the columns
  // after the first are filled.
  EXPECT_EQ(reportWidget->GetItemText(1, 1), wx("1"));
  EXPECT_EQ(reportWidget->GetItemState(1, wxLIST_STATE_SELECTED), wxLIST_STATE_SELECTED);

  window->get<ui::TabControl>("选择夹1").select(1);
  EXPECT_EQ(widget<wxNotebook>(*window, "选择夹1")->GetSelection(), 1);
}

TEST_F(ModelToWidget, TextSliderAndStatusPanes) {
  // The model's text breaks lines with CR LF while the widget holds a bare LF, so the comparison
  // below covers the conversion as well as the appending.
  window->get<ui::EditBox>("编辑框2").append("\r\n第三行");
  EXPECT_EQ(widget<wxTextCtrl>(*window, "编辑框2")->GetValue(), wx("第一行\n第二行\n第三行"));

  auto& slider = window->get<ui::Slider>("滑块条1");
  slider.setRange(0, 10);
  slider.setPosition(7);
  EXPECT_EQ(widget<wxSlider>(*window, "滑块条1")->GetMax(), 10);
  EXPECT_EQ(widget<wxSlider>(*window, "滑块条1")->GetValue(), 7);

  window->get<ui::StatusBar>("状态条1").setPaneText(1, "状态:正在控制");
  EXPECT_EQ(widget<wxStatusBar>(*window, "状态条1")->GetStatusText(1), wx("状态:正在控制"));
}

TEST_F(ModelToWidget, ControlsMoveWhereTheModelPutsThem) {
  window->control("按钮1").setRect({100, 320, 90, 30});
  EXPECT_EQ(widget(*window, "按钮1")->GetRect(), wxRect(100, 320, 90, 30));
  // wx gives a child's position relative to its parent, so the same numbers come back only if the
  // model's coordinates are also counted from the group box.
  window->control("选择框1").setRect({20, 14, 70, 24});
  EXPECT_EQ(widget(*window, "选择框1")->GetPosition(), wxPoint(20, 14)) << "inside its group box";
}

TEST_F(ModelToWidget, WindowPlaceVisibilityAndTopmost) {
  window->move(120, 90);
  EXPECT_EQ(frameOf(*window).GetPosition(), wxPoint(120, 90));
  window->setOnTop(true);
  EXPECT_TRUE(frameOf(*window).HasFlag(wxSTAY_ON_TOP));
  window->setOnTop(false);
  EXPECT_FALSE(frameOf(*window).HasFlag(wxSTAY_ON_TOP));
  window->hide();
  EXPECT_FALSE(frameOf(*window).IsShown());
  window->show();
  EXPECT_TRUE(frameOf(*window).IsShown());
}

namespace {

// Paints the canvas into a 300 x 150 bitmap instead of reading the screen, so nothing lying over
// the window can affect the result. Points sampled from it must stay within that size.
wxImage rendered(ui::wx::Canvas* canvas) {
  wxBitmap shot(300, 150);
  {
    // The inner scope ends the DC before the bitmap is converted: a bitmap should not be read
    // while a memory DC still has it selected.
    wxMemoryDC dc(shot);
    canvas->render(dc);
  }
  return shot.ConvertToImage();
}

wxColour pixel(const wxImage& image, int x, int y) {
  return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}

// The rightmost column that differs from the background, over the whole height; -1 for none.
int rightmostInk(const wxImage& image, const wxColour& background) {
  // Scanning from the right lets the first differing pixel settle the answer.
  for (int x = image.GetWidth() - 1; x >= 0; --x)
    for (int y = 0; y < image.GetHeight(); ++y)
      if (pixel(image, x, y) != background) return x;
  return -1;
}

// The leftmost and rightmost columns that differ from the background in rows 0 to rows - 1;
// -1 for none.
std::pair<int, int> inkColumns(const wxImage& image, const wxColour& background, int rows) {
  std::pair<int, int> columns{-1, -1};
  for (int x = 0; x < image.GetWidth(); ++x)
    for (int y = 0; y < rows; ++y)
      if (pixel(image, x, y) != background) {
        // Columns are visited left to right, so the first hit fixes the left edge and each later
        // one moves the right edge along.
        if (columns.first < 0) columns.first = x;
        columns.second = x;
      }
  return columns;
}

} // namespace

TEST_F(ModelToWidget, APictureMadeOnceIsDrawnAtItsSizeOrScaled) {
  // Three bytes a pixel, row by row: red and green on top, blue and white below.
  common::RgbImage pixels{2, 2, {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255}};
  ui::PictureHandle picture = toolkit->makePicture(pixels);
  auto& box = window->get<ui::PictureBox>("图片框1");
  // A zero width and height draws the picture at its own 2 x 2 size. The second placement
  // stretches it to 20 x 20, so each source pixel covers 10 x 10: (104, 54) falls in the red block
  // and (115, 65) in the white one.
  box.setDrawing({ui::PlacedPicture{{0, 0, 0, 0}, picture}, ui::PlacedPicture{{100, 50, 20, 20}, picture}});
  const wxImage image = rendered(widget<ui::wx::Canvas>(*window, "图片框1"));
  EXPECT_EQ(pixel(image, 0, 0), wxColour(255, 0, 0));
  EXPECT_EQ(pixel(image, 1, 0), wxColour(0, 255, 0));
  EXPECT_EQ(pixel(image, 0, 1), wxColour(0, 0, 255));
  EXPECT_EQ(pixel(image, 104, 54), wxColour(255, 0, 0)) << "scaled ten times";
  EXPECT_EQ(pixel(image, 115, 65), wxColour(255, 255, 255));
}

TEST_F(ModelToWidget, TextWrapsWithinItsWidthBetweenWordsAndBetweenHanzi) {
  auto& box = window->get<ui::PictureBox>("图片框1");
  auto* canvas = widget<ui::wx::Canvas>(*window, "图片框1");
  // Sampled before any text is set, in a corner far from where the text starts, to serve as the
  // colour that counts as no ink.
  const wxColour background = pixel(rendered(canvas), 290, 140);
  // The first text can break at spaces; the second has none, so it wraps only if breaks between
  // characters are allowed.
  for (const std::string text : {"one two three four five six seven eight nine ten eleven twelve",
                                 "农历腊月初八是腊八节，春节前的第一个节日，家家户户都喝腊八粥"}) {
    box.setDrawing({ui::Text{.x = 10, .y = 0, .text = text, .colour = ui::rgb(0, 0, 0), .pointSize = 10,
                             .face = "DejaVu Sans", .wrapWidth = 120}});
    const wxImage wrapped = rendered(canvas);
    EXPECT_LE(rightmostInk(wrapped, background), 10 + 120) << text;
    // The lower bound catches wrapping that breaks far too early, which the upper bound alone
    // would accept.
    EXPECT_GT(rightmostInk(wrapped, background), 10 + 60) << text << ": lines are filled";
    // The same text without a wrap width must pass column 130, which proves that the limit above
    // was kept by wrapping and not by a short text.
    box.setDrawing({ui::Text{.x = 10, .y = 0, .text = text, .colour = ui::rgb(0, 0, 0), .pointSize = 10}});
    EXPECT_GT(rightmostInk(rendered(canvas), background), 10 + 120) << text << ": unwrapped, it runs on";
  }
}

TEST_F(ModelToWidget, CentredTextHasAsMuchRoomOnEitherSideWithinItsWidth) {
  auto& box = window->get<ui::PictureBox>("图片框1");
  auto* canvas = widget<ui::wx::Canvas>(*window, "图片框1");
  const wxColour background = pixel(rendered(canvas), 290, 140);
  box.setDrawing({ui::Text{.x = 40, .y = 0, .text = "廿九", .colour = ui::rgb(0, 0, 0), .pointSize = 10,
                           .wrapWidth = 200, .centred = true}});
  const auto [leftInk, rightInk] = inkColumns(rendered(canvas), background, 20);
  // The text's span is columns 40 to 239. Ink from 128 to 151, for example, leaves 88 on the left
  // and 239 - 151 = 88 on the right.
  const int left = leftInk - 40;
  const int right = 40 + 200 - 1 - rightInk;
  // Text set flush left would fail here, and so would a canvas without ink, where the column is
  // -1. The tolerance below allows for uneven space around the glyphs.
  EXPECT_GT(left, 50);
  EXPECT_NEAR(left, right, 3);
}

TEST_F(ModelToWidget, PictureShowsTheImageScaledAndTheDrawingOverIt) {
  auto& picture = window->get<ui::PictureBox>("图片框1");
  picture.setImage(pngOf(30, 15));
  // The rectangle covers 10 to 29 both ways, so (15, 15) shows the drawing and (200, 100) lies
  // outside it and shows the image.
  picture.setDrawing({ui::FillRect{{10, 10, 20, 20}, ui::rgb(0, 255, 0)}});
  wxBitmap shot(300, 150);
  {
    wxMemoryDC dc(shot);
    widget<ui::wx::Canvas>(*window, "图片框1")->render(dc);
  }
  const wxImage image = shot.ConvertToImage();
  EXPECT_EQ(wxColour(image.GetRed(200, 100), image.GetGreen(200, 100), image.GetBlue(200, 100)), wxColour(200, 30, 40))
      << "the 30x15 picture fills the whole box";
  EXPECT_EQ(wxColour(image.GetRed(15, 15), image.GetGreen(15, 15), image.GetBlue(15, 15)), wxColour(0, 255, 0))
      << "the drawing is painted over it";
}

TEST_F(ModelToWidget, ClosedWindowIgnoresLaterChanges) {
  // The weak reference turns null when the frame is deleted, so the test can watch for that
  // without a dangling pointer.
  wxWeakRef<wxFrame> frame(&frameOf(*window));
  int destroying = 0;
  window->on(ui::Event::Destroying, [&] { ++destroying; });
  window->close();
  EXPECT_EQ(destroying, 1);
  // Closing hides the frame at once but deletes it later, so it can still be dereferenced here,
  // before events are processed.
  EXPECT_FALSE(frame->IsShown());
  // These changes arrive while the closed frame still awaits deletion; the models must accept them
  // without failing.
  window->setCaption("无处显示");
  window->get<ui::EditBox>("编辑框1").setText("无处显示");
  window->menuItem("开始控制").setCaption("无处显示");
  // Running the pending events and idle work carries out the delayed deletion that the next line
  // checks.
  settle();
  EXPECT_FALSE(frame);
  // Asked directly, because the fixture's own peerOf throws when a window has no peer.
  EXPECT_EQ(ui::wx::WxToolkit::peerOf(*window), nullptr);
}
