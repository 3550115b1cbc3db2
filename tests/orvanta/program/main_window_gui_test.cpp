// Orvanta's main window on the real toolkit: the start sequence builds the designed window,
// with its texts, menus and status bar, the window's own commands reach the screen, and the
// window of what voice control heard opens from its menu.

#include "tests/orvanta/program/main_window_gui_fixture.h"
#include "tests/orvanta/program/widget_input.h"

#include "ui/wx/canvas.h"

#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

using namespace gui_test;
using MainWindowGui = testing_support::MainWindowGui;

namespace {

// Gives one string per entry in menu order, with separators as "-", so separators count in sizes
// and positions. GetItemLabelText drops mnemonic and shortcut text, which is why the shortcut keys
// need a check of their own.
std::vector<wxString> labels(const wxMenu& menu) {
  std::vector<wxString> out;
  for (const wxMenuItem* item : menu.GetMenuItems()) out.push_back(item->IsSeparator() ? "-" : item->GetItemLabelText());
  return out;
}

} // namespace

TEST_F(MainWindowGui, CaptionControlsAndStatusBar) {
  EXPECT_TRUE(frame().IsShown());
  EXPECT_EQ(frame().GetTitle(), wx("欢迎使用 - Orvanta V9.0"));
  EXPECT_EQ(frame().GetPosition(), wxPoint(0, 0));

  struct Case {
    const char* name;
    const char* label;
  } cases[] = {{"中文单选框", "中文"}, {"英文单选框", "英文"}, {"选择框1", "显示命令"}, {"ＱＱ聊天选择框", "ＱＱ聊天"},
               {"语音打字单选框", "语音打字"}, {"语音控制单选框", "语音控制"}, {"混合模式单选框", "混合模式"},
               {"专录数字选择框", "专录数字"}};
  for (const auto& c : cases) {
    wxWindow* w = widget(window(), c.name);
    ASSERT_NE(w, nullptr) << c.name;
    EXPECT_EQ(w->GetLabel(), wx(c.label)) << c.name;
    // The size the toolkit gave the widget must equal the one held by the ui control of the same
    // name; its position is not compared.
    const ui::Rect& r = window().control(c.name).rect();
    EXPECT_EQ(w->GetSize(), wxSize(r.width, r.height)) << c.name;
  }
  EXPECT_TRUE(widget<wxRadioButton>(window(), "中文单选框")->GetValue());
  EXPECT_TRUE(widget<wxRadioButton>(window(), "混合模式单选框")->GetValue());
  EXPECT_TRUE(widget<wxCheckBox>(window(), "选择框1")->GetValue());
  // Passes both when the widget does not exist and when it exists but is hidden; the first lookup
  // keeps IsShown from being called on null.
  EXPECT_FALSE(widget(window(), "超文本浏览框2") && widget(window(), "超文本浏览框2")->IsShown());

  auto* list = widget<wxListBox>(window(), "列表框1");
  // Stops the test here on a wrong count, since reading row 0 below needs a filled list.
  ASSERT_EQ(list->GetCount(), 99u);
  EXPECT_EQ(list->GetString(0), wx("[显示命令列表]"));

  auto* status = widget<wxStatusBar>(window(), "状态条1");
  ASSERT_EQ(status->GetFieldsCount(), 4);
  EXPECT_EQ(status->GetStatusText(0), wx("Orvanta V9.0"));
  EXPECT_EQ(status->GetStatusText(2), wx("状态:没有控制"));
  EXPECT_EQ(status->GetStatusText(3), wx(" 诚招软件代理"));
}

TEST_F(MainWindowGui, MenuTree) {
  wxMenuBar* bar = frame().GetMenuBar();
  ASSERT_NE(bar, nullptr);
  // Has to be an assertion that ends the test: the menus are fetched by index below, up to index
  // 3.
  ASSERT_EQ(bar->GetMenuCount(), 5u);
  std::vector<wxString> menus;
  for (size_t i = 0; i < bar->GetMenuCount(); ++i) menus.push_back(bar->GetMenuLabelText(i));
  EXPECT_EQ(menus, (std::vector<wxString>{wx("语音控制"), wx("基本设置"), wx("附加功能"), wx("我的菜单"), wx("系统帮助")}));
  EXPECT_EQ(labels(*bar->GetMenu(0)), (std::vector<wxString>{wx("开始控制"), wx("暂停控制"), wx("继续控制"),
                                                            wx("停止控制"), wx("识别记录"), "-", wx("显示最前"), wx("隐藏窗口"),
                                                            wx("退出程序")}));
  // Separators are included in the 14.
  EXPECT_EQ(labels(*bar->GetMenu(2)).size(), 14u);
  EXPECT_TRUE(labels(*bar->GetMenu(3)).empty()) << "no custom entries without settings";

  // Both items are looked up once and read again after the command, so the check relies on the
  // menu changing its items in place, not building new ones.
  wxMenuItem* start = bar->GetMenu(0)->FindItemByPosition(0);
  wxMenuItem* pause = bar->GetMenu(0)->FindItemByPosition(1);
  EXPECT_TRUE(start->IsEnabled());
  EXPECT_FALSE(pause->IsEnabled());
  EXPECT_NE(start->GetAccel(), nullptr) << "the control items have shortcut keys";

  window().menuItem("开始控制").choose();
  settle();
  EXPECT_FALSE(start->IsEnabled());
  EXPECT_TRUE(pause->IsEnabled());
  EXPECT_EQ(widget<wxStatusBar>(window(), "状态条1")->GetStatusText(2), wx("状态:正在控制"));
}

TEST_F(MainWindowGui, TheWindowsOwnCommandsReachTheScreen) {
  window().menuItem("显示最前").choose();
  settle();
  EXPECT_TRUE(frame().HasFlag(wxSTAY_ON_TOP));
  // The same command toggles: the first choice sets the stay-on-top flag, the second clears it.
  window().menuItem("显示最前").choose();
  settle();
  EXPECT_FALSE(frame().HasFlag(wxSTAY_ON_TOP));

  window().menuItem("隐藏窗口").choose();
  settle();
  EXPECT_FALSE(frame().IsShown());
  // Position 7 counts the separator: five control entries at 0 to 4, the separator at 5, 显示最前 at
  // 6, then this one. It is the entry just chosen as 隐藏窗口, now offering the opposite action.
  EXPECT_EQ(frame().GetMenuBar()->GetMenu(0)->FindItemByPosition(7)->GetItemLabelText(), wx("显示窗口"));
  program->mainWindow().tray().raise(ui::Event::DoubleClicked);
  settle();
  EXPECT_TRUE(frame().IsShown());

  program->mainWindow().setCommandListShown(false);
  settle();
  EXPECT_FALSE(widget(window(), "列表框1")->IsShown());
  EXPECT_EQ(widget(window(), "选择框1")->GetLabel(), wx("显示命令"));
}

TEST_F(MainWindowGui, TheProgramNameIsPaintedOverTheSkin) {
  auto* canvas = widget<ui::wx::Canvas>(window(), "图片框1");
  ASSERT_NE(canvas, nullptr);
  // Renders the canvas into a bitmap of its client size, so the picture does not depend on what
  // covers the window on screen. The bitmap is taken out of the DC before conversion because
  // wxWidgets wants it deselected before other use.
  auto paint = [&] {
    wxBitmap bitmap(canvas->GetClientSize());
    wxMemoryDC dc(bitmap);
    canvas->render(dc);
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
  };
  wxImage withName = paint();
  // The label is the only thing changed between the two renderings, so any differing pixel comes
  // from it.
  window().get("透明标签2").setVisible(false);
  wxImage without = paint();
  ASSERT_EQ(withName.GetSize(), without.GetSize());
  // Compares just the red channel over 104 by 100 pixels, 10400 in all; more than 100 must differ,
  // about one percent, so the test does not depend on the exact shape of the glyphs.
  int differing = 0;
  for (int y = 40; y < 140; ++y)
    for (int x = 224; x < 328; ++x)
      differing += withName.GetRed(x, y) != without.GetRed(x, y);
  EXPECT_GT(differing, 100) << "the name shows in the part of the skin the lists leave free";
}

TEST_F(MainWindowGui, TheRecognitionLogListsARejectedRemarkAndTellsWhatAPhraseWouldRun) {
  // Control must be running first, because the last check tells "still controlling" apart from
  // "paused".
  window().menuItem("开始控制").choose();
  // Both phrases are heard before the log window is opened, so its rows must come from records
  // kept without it. The first heard is row 0.
  recognizer.hear({.phrase = "复制", .confidence = 0.97, .accepted = true});
  recognizer.hear({.phrase = "静音", .confidence = 0.12});
  window().menuItem("识别记录").choose();
  settle();
  const ui::Window* log = toolkit->findWindow("recognition log window");
  ASSERT_NE(log, nullptr);
  EXPECT_TRUE(frameOf(*log).IsShown());

  auto* rows = widget<wxListCtrl>(*log, "记录列表");
  ASSERT_EQ(rows->GetItemCount(), 2);
  EXPECT_EQ(rows->GetItemText(0, 1), wx("复制"));
  // A rejected phrase is listed as not recognized, with the closest guess in quotes, and column 4
  // says nothing is run for it.
  EXPECT_EQ(rows->GetItemText(1, 1), wx("未识别（像“静音”）"));
  EXPECT_EQ(rows->GetItemText(1, 4), wx("不执行"));

  // A pause phrase suits the trial: had it been carried out and not just explained, the status bar
  // would no longer show 正在控制.
  widget<wxTextCtrl>(*log, "试说编辑框")->SetValue(wx("暂停控制"));
  press(*widget<wxButton>(*log, "查看按钮"));
  settle();
  EXPECT_EQ(widget<wxStaticText>(*log, "结果标签")->GetLabel(), wx("“暂停控制”会：暂停控制"));
  EXPECT_EQ(widget<wxStatusBar>(window(), "状态条1")->GetStatusText(2), wx("状态:正在控制")) << "only told, not done";
}
