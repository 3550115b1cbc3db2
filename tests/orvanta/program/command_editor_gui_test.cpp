// The command editor on the real toolkit: opened from the main window's menu as a modal
// window, driven through its widgets as a user would, and the command list showing what was
// added as soon as it closes.

#include "tests/orvanta/program/main_window_gui_fixture.h"
#include "tests/orvanta/program/widget_input.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using namespace gui_test;

namespace {

class CommandEditorGui : public testing_support::MainWindowGui {};

} // namespace

TEST_F(CommandEditorGui, TheCommandEditorAddsAKeyCommandThatTheListShowsAtOnce) {
  std::vector<wxString> messages;
  toolkit->dialogs().setRunner([&](wxDialog& dialog) {
    if (auto* box = dynamic_cast<wxMessageDialogBase*>(&dialog)) messages.push_back(box->GetMessage());
    return wxID_OK;
  });
  bool drove = false;
  wxTheApp->CallAfter([&] {
    ui::Window* editor = program->commandEditor().window();
    ASSERT_NE(editor, nullptr);
    wxFrame& frame = frameOf(*editor);
    EXPECT_EQ(frame.GetTitle(), wx("编辑命令"));
    EXPECT_EQ(frame.GetSize(), wxSize(455, 319));
    EXPECT_FALSE(this->frame().IsEnabled()) << "modal over the main window";
    EXPECT_EQ(widget<wxStaticText>(*editor, "标签3")->GetLabel(), wx("序    号：    1/99"));

    widget<wxTextCtrl>(*editor, "编辑框2")->SetValue(wx("复制一行"));
    widget<wxNotebook>(*editor, "选择夹1")->SetSelection(3);
    auto* first = widget<wxChoice>(*editor, "组合框1");
    ASSERT_EQ(first->GetCount(), 88u);
    EXPECT_EQ(first->GetString(57), wx("Ctrl键"));
    pick(*first, 57);
    pick(*widget<wxChoice>(*editor, "组合框2"), 12); // C键
    press(*widget<wxButton>(*editor, "按钮10"));
    EXPECT_EQ(widget<wxStaticText>(*editor, "标签3")->GetLabel(), wx("序    号：    100/100"));
    frame.Close();
    drove = true;
  });
  window().menuItem("编辑命令").choose(); // returns once the editor is closed
  settle();
  EXPECT_TRUE(drove);
  EXPECT_EQ(messages, (std::vector<wxString>{wx("添加成功！")}));
  auto* list = widget<wxListBox>(window(), "列表框1");
  ASSERT_EQ(list->GetCount(), 100u);
  EXPECT_EQ(list->GetString(99), wx("[复制一行]"));
  EXPECT_EQ(program->state().phrases.element(100), "复制一行");
  orvanta::CommandLibrary& library = program->state().library;
  library.goTo(100);
  EXPECT_EQ(library.readRecord(), (orvanta::CommandRecord{3, "复制一行", "", 0, 0, 0, 0x11, 0x43, -1}));
}
