// A window built from its design: the widgets exist where the design puts them, with the
// designed texts and states.

#include "tests/gui/every_kind.h"
#include "tests/gui/gui_test.h"

#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/hyperlink.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

using namespace gui_test;

namespace {

using WindowBuild = EveryKindTest;

} // namespace

TEST_F(WindowBuild, EveryKindHasItsWidgetAtTheDesignedPlace) {
  // One row per control: its name and a test of the widget's class. The lambdas capture nothing,
  // so they convert to plain function pointers. 分组框1 and 超文本浏览框1 are checked only for having a
  // widget at all.
  struct Case {
    const char* name;
    bool (*isRightKind)(wxWindow*);
  } cases[] = {
      {"图片框1", [](wxWindow* w) { return dynamic_cast<ui::wx::Canvas*>(w) != nullptr; }},
      {"透明标签1", [](wxWindow* w) { return dynamic_cast<wxStaticText*>(w) != nullptr; }},
      {"列表框1", [](wxWindow* w) { return dynamic_cast<wxListBox*>(w) != nullptr; }},
      {"标签1", [](wxWindow* w) { return dynamic_cast<wxStaticText*>(w) != nullptr; }},
      {"超级链接框1", [](wxWindow* w) { return dynamic_cast<wxGenericHyperlinkCtrl*>(w) != nullptr; }},
      {"按钮1", [](wxWindow* w) { return dynamic_cast<wxButton*>(w) != nullptr; }},
      {"分组框1", [](wxWindow* w) { return w != nullptr; }},
      {"选择框1", [](wxWindow* w) { return dynamic_cast<wxCheckBox*>(w) != nullptr; }},
      {"单选框1", [](wxWindow* w) { return dynamic_cast<wxRadioButton*>(w) != nullptr; }},
      {"编辑框1", [](wxWindow* w) { return dynamic_cast<wxTextCtrl*>(w) != nullptr; }},
      {"编辑框2", [](wxWindow* w) { return dynamic_cast<wxTextCtrl*>(w) != nullptr; }},
      {"组合框1", [](wxWindow* w) { return dynamic_cast<wxChoice*>(w) != nullptr; }},
      {"超级列表框1", [](wxWindow* w) { return dynamic_cast<wxListCtrl*>(w) != nullptr; }},
      {"滑块条1", [](wxWindow* w) { return dynamic_cast<wxSlider*>(w) != nullptr; }},
      {"选择夹1", [](wxWindow* w) { return dynamic_cast<wxNotebook*>(w) != nullptr; }},
      {"页一按钮", [](wxWindow* w) { return dynamic_cast<wxButton*>(w) != nullptr; }},
      {"超文本浏览框1", [](wxWindow* w) { return w != nullptr; }},
      {"状态条1", [](wxWindow* w) { return dynamic_cast<wxStatusBar*>(w) != nullptr; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    wxWindow* w = widget(*window, c.name);
    // Has to stop the test on failure, since w may be null and is dereferenced below.
    ASSERT_TRUE(c.isRightKind(w));
    // The expected place is the model's own rectangle. GetPosition() is relative to the parent
    // window, so a control inside another is compared by its offset there.
    const ui::Rect& r = window->control(c.name).rect();
    EXPECT_EQ(w->GetPosition(), wxPoint(r.left, r.top));
    if (dynamic_cast<wxListBox*>(w))
      EXPECT_EQ(w->GetSize().x, r.width) << "a list box gives up only the part of a row below its whole rows";
    else
      EXPECT_EQ(w->GetSize(), wxSize(r.width, r.height));
  }
  EXPECT_EQ(window->control("时钟1").peer() != nullptr, true) << "a timer has a peer but no widget";
  EXPECT_EQ(widget(*window, "时钟1"), nullptr);
}

TEST_F(WindowBuild, ListBoxShowsWholeRowsOnly) {
  auto* list = widget<wxListBox>(*window, "列表框1");
  // A tree view has no usable row geometry before it is realized. The sizes are therefore read
  // from GTK after that and after one more settle(), not assumed from a font.
  ASSERT_TRUE(settleUntil([&] { return gtk_widget_get_realized(GTK_WIDGET(list->m_treeview)); }));
  settle();
  GdkRectangle row{};
  GtkTreePath* first = gtk_tree_path_new_first();
  // Without a column GTK fills in just the vertical part of the rectangle, which is enough, as
  // only the height is used.
  gtk_tree_view_get_background_area(list->m_treeview, first, nullptr, &row);
  // The path was allocated by gtk_tree_path_new_first and belongs to the caller.
  gtk_tree_path_free(first);
  GdkRectangle visible{};
  gtk_tree_view_get_visible_rect(list->m_treeview, &visible);
  // Guards the remainder below against a division by zero.
  ASSERT_GT(row.height, 0);
  EXPECT_EQ(visible.height % row.height, 0) << visible.height << " pixels of rows " << row.height << " high";
  const int designed = window->control("列表框1").rect().height;
  // The box may shrink by less than one row. With rows 20 high and a designed height of 90, a box
  // of 80 passes because 80 > 70, while one of 70 has lost a whole row and fails.
  EXPECT_GT(list->GetSize().y, designed - row.height) << "no whole row given up";
}

TEST_F(WindowBuild, ControlsLiveInTheirParents) {
  EXPECT_EQ(widget(*window, "列表框1")->GetParent(), widget(*window, "图片框1"));
  EXPECT_EQ(widget(*window, "选择框1")->GetParent(), widget(*window, "分组框1"));
  auto* tabs = widget<wxNotebook>(*window, "选择夹1");
  // A control on a tab has the page as its parent, not the notebook, so switching pages hides and
  // shows it with the page.
  EXPECT_EQ(widget(*window, "页一按钮")->GetParent(), tabs->GetPage(0));
  EXPECT_EQ(widget(*window, "页二标签")->GetParent(), tabs->GetPage(1));
  // A control outside any container goes into the client area, not straight into the frame.
  EXPECT_EQ(widget(*window, "按钮1")->GetParent(), peerOf(*window).clientArea());
}

TEST_F(WindowBuild, ControlsInsideSitAtTheirOffsetOnTheScreen) {
  // Screen positions mean nothing until the frame is shown and laid out. A position of (0, 0) is
  // taken as not placed yet.
  ASSERT_TRUE(settleUntil(
      [&] { return frameOf(*window).IsShown() && widget(*window, "选择框1")->GetScreenPosition() != wxPoint(0, 0); }));
  settle();
  // Subtracting two screen positions cancels out where the window manager put the frame, so the
  // results depend on the layout alone.
  auto offset = [&](const char* child, const char* parent) {
    return widget(*window, child)->GetScreenPosition() - widget(*window, parent)->GetScreenPosition();
  };
  EXPECT_EQ(offset("选择框1", "分组框1"), wxPoint(8, 12)) << "from the group box's outer corner";
  EXPECT_EQ(offset("列表框1", "图片框1"), wxPoint(160, 10));
  // 按钮1 is not inside 图片框1; the picture box merely serves as a fixed point to measure from.
  EXPECT_EQ(offset("按钮1", "图片框1"), wxPoint(470, 0));
}

TEST_F(WindowBuild, DesignedTextsAndStates) {
  EXPECT_EQ(frameOf(*window).GetTitle(), wx("所有控件"));
  // Line breaks in the widgets are a bare \n, here and in the multi-line edit box below.
  EXPECT_EQ(widget(*window, "标签1")->GetLabel(), wx("操作:\n模式:"));
  EXPECT_EQ(widget(*window, "按钮1")->GetLabel(), wx("确定"));
  EXPECT_FALSE(widget(*window, "按钮2")->IsEnabled());
  EXPECT_TRUE(widget<wxCheckBox>(*window, "选择框1")->GetValue());
  EXPECT_FALSE(widget<wxRadioButton>(*window, "单选框1")->GetValue());
  EXPECT_TRUE(widget<wxRadioButton>(*window, "单选框2")->GetValue());
  EXPECT_EQ(widget<wxTextCtrl>(*window, "编辑框1")->GetValue(), wx("一行"));
  auto* multi = widget<wxTextCtrl>(*window, "编辑框2");
  EXPECT_EQ(multi->GetValue(), wx("第一行\n第二行"));
  EXPECT_TRUE(multi->IsMultiLine());
  EXPECT_FALSE(multi->IsEditable());

  auto* list = widget<wxListBox>(*window, "列表框1");
  // Ends the test if a row is missing, because GetString(2) needs three. The page and field counts
  // below guard their indexes in the same way.
  ASSERT_EQ(list->GetCount(), 3u);
  EXPECT_EQ(list->GetString(2), wx("[显示桌面]"));
  EXPECT_EQ(list->GetSelection(), 1);
  EXPECT_EQ(widget<wxChoice>(*window, "组合框1")->GetStringSelection(), wx("空格"));

  auto* slider = widget<wxSlider>(*window, "滑块条1");
  EXPECT_EQ(slider->GetMax(), 50);
  EXPECT_EQ(slider->GetValue(), 20);

  auto* tabs = widget<wxNotebook>(*window, "选择夹1");
  ASSERT_EQ(tabs->GetPageCount(), 2u);
  EXPECT_EQ(tabs->GetPageText(1), wx("第二页"));
  EXPECT_EQ(tabs->GetSelection(), 0);

  auto* report = widget<wxListCtrl>(*window, "超级列表框1");
  EXPECT_EQ(report->GetColumnCount(), 2);

  auto* status = widget<wxStatusBar>(*window, "状态条1");
  ASSERT_EQ(status->GetFieldsCount(), 3);
  EXPECT_EQ(status->GetStatusWidth(1), 150);
  // The leading space is part of the designed text and must not be trimmed.
  EXPECT_EQ(status->GetStatusText(2), wx(" 诚招软件代理"));

  EXPECT_FALSE(widget(*window, "超文本浏览框1")->IsShown());
  EXPECT_TRUE(widget(*window, "超文本浏览框1")->GetChildren().empty()) << "no browser engine until it is needed";
}

TEST_F(WindowBuild, TheBrowserEngineComesWithTheFirstPage) {
  auto& browser = window->get<ui::HtmlBrowser>("超文本浏览框1");
  // The first navigation is what creates the web view: the same widget has no children in a window
  // that never navigated. about:blank needs no network.
  browser.navigate("about:blank");
  settle();
  EXPECT_EQ(widget(*window, "超文本浏览框1")->GetChildren().size(), 1u) << "the web view, from its own module";
}

// Does not use the fixture, as it makes a toolkit of its own and one window per border kind.
// Without a display it skips before that toolkit is constructed.
TEST(WindowFrame, BorderKindsGiveFrameStyles) {
  if (!toolkitStarted()) GTEST_SKIP() << "no display";
  // A border kind with the two frame styles it must or must not switch on.
  struct Case {
    ui::Border border;
    bool resizable;
    bool hasCaption;
  } cases[] = {{ui::Border::Sizable, true, true},
               {ui::Border::Fixed, false, true},
               {ui::Border::Dialog, false, true},
               {ui::Border::None, false, false}};
  ui::wx::WxToolkit toolkit;
  for (const auto& c : cases) {
    ui::WindowDesign design;
    design.rect = {10, 10, 200, 100};
    design.border = c.border;
    // The frames stay hidden; their style flags can be read without showing them.
    design.visible = false;
    auto window = toolkit.createWindow(design);
    // The style is a set of bits, so each flag is masked out and compared with 0 to get a yes or
    // no. A Fixed border, for instance, has wxCAPTION set and wxRESIZE_BORDER clear.
    const long style = ui::wx::WxToolkit::peerOf(*window)->frame()->GetWindowStyleFlag();
    EXPECT_EQ((style & wxRESIZE_BORDER) != 0, c.resizable) << static_cast<int>(c.border);
    EXPECT_EQ((style & wxCAPTION) != 0, c.hasCaption) << static_cast<int>(c.border);
  }
  // Each window's model is gone at the end of its round, but its frame is deleted when the loop is
  // idle. This lets that happen while the toolkit still exists.
  settle();
}

TEST_F(WindowBuild, FrameHasTheDesignedOuterRect) {
  // Size and position are checked after the frame is shown, when the window manager has had its
  // say.
  ASSERT_TRUE(settleUntil([&] { return frameOf(*window).IsShown(); }));
  // GetSize() includes the caption and borders, so the design's rectangle describes the whole
  // frame and not its client area.
  EXPECT_EQ(frameOf(*window).GetSize(), wxSize(620, 460));
  EXPECT_EQ(frameOf(*window).GetPosition(), wxPoint(40, 30));
}
