// Message boxes and file dialogs, answered through the dialogs' runner as a user would.

#include "tests/gui/gui_test.h"

#include <wx/filedlg.h>
#include <wx/msgdlg.h>

using namespace gui_test;

namespace {

// Plays the user's part: the runner gets each dialog, notes what it would have shown and returns a
// button id without showing it itself.
class Dialogs : public GuiTest {
protected:
  // Answers every dialog with the given button and keeps what it saw.
  void answerWith(int button) {
    // The button is captured by value because the runner outlives this call. Calling answerWith
    // again replaces the answer, while the records keep growing across calls.
    toolkit->dialogs().setRunner([this, button](wxDialog& dialog) {
      // A dialog that is neither a message box nor a file dialog is answered but leaves no record.
      if (auto* box = dynamic_cast<wxMessageDialogBase*>(&dialog)) {
        shownTitles.push_back(dialog.GetTitle());
        shownStyles.push_back(box->GetMessageDialogStyle());
        shownMessages.push_back(box->GetMessage());
      }
      if (auto* file = dynamic_cast<wxFileDialog*>(&dialog)) {
        // A file dialog's heading is its message, so it is kept with the titles of the message
        // boxes.
        shownTitles.push_back(file->GetMessage());
        shownWildcards.push_back(file->GetWildcard());
        shownPlaces.push_back(file->GetDirectory() + "|" + file->GetFilename());
      }
      return button;
    });
  }

  std::vector<wxString> shownTitles, shownMessages, shownWildcards, shownPlaces;
  std::vector<long> shownStyles;
};

} // namespace

// Buttons and icon are chosen independently: 32 gives a question icon with OK, and 36, which is 32
// + 4, keeps the icon but asks yes or no.
TEST_F(Dialogs, MessageBoxFlagsGiveButtonsAndIcons) {
  struct Case {
    int flags;
    long buttons;
    long icon;
  } cases[] = {{0, wxOK, wxICON_NONE},
               {16, wxOK, wxICON_ERROR},
               {32, wxOK, wxICON_QUESTION},
               {36, wxYES_NO, wxICON_QUESTION},
               {64, wxOK, wxICON_INFORMATION}};
  answerWith(wxID_OK);
  for (const auto& c : cases) toolkit->dialogs().messageBox("文字", c.flags);
  // Must stop here on a mismatch, since the loop below indexes shownStyles by case.
  ASSERT_EQ(shownStyles.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].flags);
    // The style may carry other bits, so only the button bits are compared, then only the icon
    // bits.
    EXPECT_EQ(shownStyles[i] & (wxOK | wxYES_NO), cases[i].buttons);
    EXPECT_EQ(shownStyles[i] & wxICON_MASK, cases[i].icon);
  }
  EXPECT_EQ(shownMessages[0], wx("文字"));
}

TEST_F(Dialogs, MessageBoxTitleAndAnswers) {
  answerWith(wxID_NO);
  EXPECT_EQ(toolkit->dialogs().messageBox("退出吗？", 36), ui::kAnswerNo);
  answerWith(wxID_YES);
  EXPECT_EQ(toolkit->dialogs().messageBox("退出吗？", 36, "询问:"), ui::kAnswerYes);
  answerWith(wxID_OK);
  EXPECT_EQ(toolkit->dialogs().messageBox("好", 64), ui::kAnswerOk);
  // Titles come in call order; the two calls without a title get the default one.
  EXPECT_EQ(shownTitles, (std::vector<wxString>{wx("信息："), wx("询问:"), wx("信息：")}));
}

TEST_F(Dialogs, FileDialogsTranslateTheFilterAndReturnThePath) {
  answerWith(wxID_CANCEL);
  EXPECT_EQ(toolkit->dialogs().openFile("文本文件(*.txt)|*.txt|所有文件(*.*)|*.*"), std::nullopt);
  // The pattern gains its upper-case twin, and "*.*" becomes "*", which also matches names without
  // a dot.
  EXPECT_EQ(shownWildcards.back(), wx("文本文件(*.txt)|*.txt;*.TXT|所有文件(*.*)|*"));

  EXPECT_EQ(shownTitles.back(), wx("打开"));

  // GTK's chooser tells its path only once it has been shown, so the answer is not checked here.
  answerWith(wxID_OK);
  EXPECT_TRUE(toolkit->dialogs().saveFile("声音文件(*.wav)|*.wav", "保存朗读", "/tmp", "朗读.wav").has_value());
  EXPECT_EQ(shownTitles.back(), wx("保存朗读"));
  EXPECT_EQ(shownPlaces.back(), wx("/tmp|朗读.wav"));
}
