// What the user does to a widget (simulated wx events) reaches the model and raises its event.

#include "tests/gui/every_kind.h"
#include "tests/gui/gui_test.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/hyperlink.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

using namespace gui_test;

namespace {

// Joins the two ends under test: count() listens on the model while send() acts on the wx widget,
// so a counter rises only if the event crosses from one to the other.
class UserAction : public EveryKindTest {
protected:

  // Counts the event on the named control.
  int& count(const char* name, ui::Event event) {
    // The key joins the control's name and the event's number, so two events on one control count
    // apart, while asking twice for the same pair shares a counter. The reference handed out stays
    // valid as more are added, because std::map does not move its elements.
    int& counter = counters[std::string(name) + "/" + std::to_string(static_cast<int>(event))];
    window->control(name).on(event, [&counter] { ++counter; });
    return counter;
  }

  // Delivers the event synchronously, so expectations can follow without settle(). It does not
  // change the widget: a test sets the new value first, as wx does before it reports a user's
  // action, and the handler then reads it.
  static void send(wxWindow* target, wxEventType type) {
    wxCommandEvent event(type, target->GetId());
    event.SetEventObject(target);
    target->GetEventHandler()->ProcessEvent(event);
  }

  std::map<std::string, int> counters;
};

} // namespace

TEST_F(UserAction, ButtonClick) {
  int& clicked = count("按钮1", ui::Event::Clicked);
  send(widget(*window, "按钮1"), wxEVT_BUTTON);
  EXPECT_EQ(clicked, 1);
}

TEST_F(UserAction, CheckBoxToggle) {
  auto& box = window->get<ui::CheckBox>("选择框1");
  // The design has this box checked, so false can only come from the handler running after the
  // model took over the new state.
  bool checkedInHandler = true;
  box.on(ui::Event::Clicked, [&] { checkedInHandler = box.isChecked(); });
  auto* w = widget<wxCheckBox>(*window, "选择框1");
  w->SetValue(false);
  send(w, wxEVT_CHECKBOX);
  EXPECT_FALSE(box.isChecked());
  EXPECT_FALSE(checkedInHandler) << "the handler sees the new state";
}

TEST_F(UserAction, RadioSelectionClearsItsGroup) {
  int& clicked = count("单选框1", ui::Event::Clicked);
  auto* w = widget<wxRadioButton>(*window, "单选框1");
  // 单选框2 is the one selected in the design, so there is a selection to clear. It gets no event of
  // its own here, yet both its model and its widget must end up off.
  w->SetValue(true);
  send(w, wxEVT_RADIOBUTTON);
  EXPECT_EQ(clicked, 1);
  EXPECT_TRUE(window->get<ui::RadioButton>("单选框1").isChecked());
  EXPECT_FALSE(window->get<ui::RadioButton>("单选框2").isChecked());
  EXPECT_FALSE(widget<wxRadioButton>(*window, "单选框2")->GetValue());
}

TEST_F(UserAction, ListAndComboSelection) {
  int& listChanged = count("列表框1", ui::Event::Changed);
  int& listDouble = count("列表框1", ui::Event::DoubleClicked);
  auto* list = widget<wxListBox>(*window, "列表框1");
  list->SetSelection(2);
  send(list, wxEVT_LISTBOX);
  // The double click follows the selection as a separate event and must not count as another
  // change: listChanged stays at 1.
  send(list, wxEVT_LISTBOX_DCLICK);
  EXPECT_EQ(window->get<ui::ListBox>("列表框1").selection(), 2);
  EXPECT_EQ(listChanged, 1);
  EXPECT_EQ(listDouble, 1);

  int& comboChanged = count("组合框1", ui::Event::Changed);
  auto* combo = widget<wxChoice>(*window, "组合框1");
  combo->SetSelection(0);
  send(combo, wxEVT_CHOICE);
  auto& model = window->get<ui::ComboBox>("组合框1");
  EXPECT_EQ(model.selection(), 0);
  // Item data belongs to the row, so the new selection 0 has to lead to the number stored with
  // that row, 13.
  EXPECT_EQ(model.itemData(model.selection()), 13);
  EXPECT_EQ(comboChanged, 1);
}

TEST_F(UserAction, TypingChangesTheTextWithWindowsLineEnds) {
  int& changed = count("编辑框2", ui::Event::Changed);
  auto* edit = widget<wxTextCtrl>(*window, "编辑框2");
  // No send() here, because SetValue raises the text event itself. The widget's \n becomes \r\n in
  // the model, and a changed count of 1 shows that writing the text back raises no second event.
  edit->SetValue(wx("甲\n乙"));
  EXPECT_EQ(window->get<ui::EditBox>("编辑框2").text(), "甲\r\n乙");
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(edit->GetValue(), wx("甲\n乙")) << "the model's echo leaves the widget alone";
}

TEST_F(UserAction, SliderDrag) {
  auto& slider = window->get<ui::Slider>("滑块条1");
  // No position used here, so a handler that never ran is noticed. The drag to 35 differs from the
  // designed 20 and lies below the maximum of 50.
  int seen = -1;
  slider.on(ui::Event::SliderMoved, [&] { seen = slider.position(); });
  auto* w = widget<wxSlider>(*window, "滑块条1");
  w->SetValue(35);
  send(w, wxEVT_SLIDER);
  EXPECT_EQ(seen, 35);
}

TEST_F(UserAction, TabPageAndReportRow) {
  int& tabChanged = count("选择夹1", ui::Event::Changed);
  // SetSelection on a notebook raises the page events itself, unlike ChangeSelection, so no event
  // is built by hand.
  widget<wxNotebook>(*window, "选择夹1")->SetSelection(1);
  settle();
  EXPECT_EQ(window->get<ui::TabControl>("选择夹1").selection(), 1);
  EXPECT_EQ(tabChanged, 1);

  auto& report = window->get<ui::ReportList>("超级列表框1");
  // The rows must exist before row 1 can be selected in the widget. Counting starts after they are
  // set, so filling the list cannot add to rowChanged.
  report.setRows({{"打开", "0"}, {"关闭", "1"}});
  int& rowChanged = count("超级列表框1", ui::Event::Changed);
  widget<wxListCtrl>(*window, "超级列表框1")->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  settle();
  EXPECT_EQ(report.selection(), 1);
  EXPECT_EQ(rowChanged, 1);
}

TEST_F(UserAction, HyperLinkClickGoesToItsHandler) {
  int& clicked = count("超级链接框1", ui::Event::Clicked);
  auto* link = widget<wxGenericHyperlinkCtrl>(*window, "超级链接框1");
  // A hyperlink reports its click with an event class of its own that carries the URL, so send()
  // with its plain command event does not fit.
  wxHyperlinkEvent event(link, link->GetId(), link->GetURL());
  link->GetEventHandler()->ProcessEvent(event);
  EXPECT_EQ(clicked, 1);
}

TEST_F(UserAction, TimerTicksWhileItHasAnInterval) {
  auto& timer = window->get<ui::Timer>("时钟1");
  int ticks = 0;
  timer.on(ui::Event::TimerTick, [&] {
    // Stops the timer from inside its own tick, on the second one.
    if (++ticks == 2) timer.setInterval(0);
  });
  timer.setInterval(10);
  EXPECT_TRUE(settleUntil([&] { return ticks >= 2; }));
  // The condition is never true, so this just runs the loop for 60 ms, about six intervals of 10
  // ms. A timer that was still going would tick again in that time; the result is ignored on
  // purpose.
  settleUntil([] { return false; }, std::chrono::milliseconds(60));
  EXPECT_EQ(ticks, 2) << "interval 0 stopped it";
}

TEST_F(UserAction, KeysAndMouseReachTheWindow) {
  ui::EventArgs key, mouse;
  window->on(ui::Event::KeyDown, [&](const ui::EventArgs& args) { key = args; });
  window->get<ui::PictureBox>("图片框1").on(ui::Event::MouseDown, [&](const ui::EventArgs& args) { mouse = args; });

  wxKeyEvent press(wxEVT_CHAR_HOOK);
  press.m_keyCode = WXK_F5;
  press.m_controlDown = true;
  press.SetEventObject(&frameOf(*window));
  frameOf(*window).GetEventHandler()->ProcessEvent(press);
  // The model speaks in Windows virtual-key codes: WXK_F5 has to arrive as 0x74, the code of F5
  // there, and not as wx's own number.
  EXPECT_EQ(key.key, 0x74);
  EXPECT_TRUE(key.control);

  auto* canvas = widget(*window, "图片框1");
  wxMouseEvent down(wxEVT_LEFT_DOWN);
  // The point is relative to the canvas and has to arrive unchanged.
  down.SetPosition(wxPoint(12, 34));
  down.SetEventObject(canvas);
  canvas->GetEventHandler()->ProcessEvent(down);
  EXPECT_EQ(mouse.button, ui::MouseButton::Left);
  EXPECT_EQ(mouse.x, 12);
  EXPECT_EQ(mouse.y, 34);
}

TEST_F(UserAction, CloseRequestGoesToItsHandlerOrClosesTheWindow) {
  int requests = 0;
  window->on(ui::Event::CloseRequested, [&] { ++requests; });
  // Close() asks through a close event. With a handler attached, the window stays open unless the
  // handler closes it.
  frameOf(*window).Close();
  EXPECT_EQ(requests, 1);
  EXPECT_FALSE(window->isClosing()) << "the handler decides";

  // A second window is opened because the first already has a CloseRequested handler. Without one,
  // the same request closes the window and raises Destroying once, before Close() returns.
  auto plain = open(everyKindDesign());
  int destroying = 0;
  plain->on(ui::Event::Destroying, [&] { ++destroying; });
  frameOf(*plain).Close();
  EXPECT_TRUE(plain->isClosing());
  EXPECT_EQ(destroying, 1);
}
