#include "ui/wx/wx_dialogs.h"

#include "ui/wx/file_filter.h"
#include "ui/wx/text.h"

#include <wx/filedlg.h>
#include <wx/msgdlg.h>

#include <wx/generic/msgdlgg.h> // after msgdlg.h, which it needs
#include <wx/statbmp.h>
#include <wx/toplevel.h>

namespace ui::wx {

namespace {

// The window a dialog belongs to: the active one, unless a modal window has disabled it. The
// focus follows a closed message box late, so a second box right after the first would find the
// window under the modal one active; the modal window is then the one left enabled.
wxWindow* activeWindow() {
  wxWindow* active = wxGetActiveWindow();
  if (active) active = wxGetTopLevelParent(active);
  if (active && active->IsEnabled()) return active;
  wxWindow* enabled = nullptr;
  for (wxWindow* window : wxTopLevelWindows)
    if (window->IsShown() && window->IsEnabled()) enabled = window;
  return enabled ? enabled : active;
}

// wxGenericMessageDialog draws the error icon for wxICON_NONE: the icon goes again once the
// dialog has built its controls, right before it shows.
void withoutIcon(wxGenericMessageDialog& dialog) {
  dialog.Bind(wxEVT_INIT_DIALOG, [&dialog](wxInitDialogEvent& event) {
    event.Skip();
    for (wxWindow* child : dialog.GetChildren())
      if (dynamic_cast<wxStaticBitmap*>(child)) child->Destroy();
    dialog.Layout();
    dialog.Fit();
  });
}

} // namespace

long messageBoxStyle(int flags) {
  long style = (flags & 0xF) == kYesNo ? wxYES_NO : wxOK;
  switch (flags & 0xF0) {
  case kIconStop: style |= wxICON_ERROR; break;
  case kIconQuestion: style |= wxICON_QUESTION; break;
  case 48: style |= wxICON_WARNING; break;
  case kIconInformation: style |= wxICON_INFORMATION; break;
  default: style |= wxICON_NONE; break;
  }
  return style | wxCENTRE;
}

WxDialogs::WxDialogs(PostedTasks& modalLoops)
    : modalLoops_(modalLoops), runner_([](wxDialog& dialog) { return dialog.ShowModal(); }) {}

int WxDialogs::show(wxDialog& dialog) {
  ModalScope modal(modalLoops_, &dialog);
  return runner_(dialog);
}

std::optional<std::string> WxDialogs::runFileDialog(const std::string& filter, const std::string& title,
                                                    const std::string& folder, const std::string& name, long style) {
  wxFileDialog dialog(activeWindow(), toWx(title), toWx(folder), toWx(name), toWx(toWxWildcard(filter)), style);
  if (show(dialog) != wxID_OK) return std::nullopt;
  return fromWx(dialog.GetPath());
}

int WxDialogs::messageBox(const std::string& text, int flags, const std::string& title) {
  wxGenericMessageDialog dialog(activeWindow(), toWx(text), toWx(title.empty() ? kDefaultMessageTitle : title),
                                messageBoxStyle(flags));
  dialog.SetYesNoLabels(wxString::FromUTF8("是(&Y)"), wxString::FromUTF8("否(&N)"));
  dialog.SetOKLabel(wxString::FromUTF8("确定"));
  if (messageBoxStyle(flags) & wxICON_NONE) withoutIcon(dialog);
  switch (show(dialog)) {
  case wxID_YES: return kAnswerYes;
  case wxID_NO: return kAnswerNo;
  default: return (flags & 0xF) == kYesNo ? kAnswerNo : kAnswerOk;
  }
}

std::optional<std::string> WxDialogs::openFile(const std::string& filter, const std::string& title,
                                               const std::string& folder) {
  return runFileDialog(filter, title.empty() ? "打开" : title, folder, "", wxFD_OPEN | wxFD_FILE_MUST_EXIST);
}

std::optional<std::string> WxDialogs::saveFile(const std::string& filter, const std::string& title,
                                               const std::string& folder, const std::string& name) {
  return runFileDialog(filter, title.empty() ? "另存为" : title, folder, name,
                       wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
}

} // namespace ui::wx
