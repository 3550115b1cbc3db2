#pragma once
// Message boxes and file dialogs with wx. Native GTK message boxes show no icon, so message boxes
// are wx's generic ones; their buttons read in Chinese whatever the user's locale.

#include "ui/dialogs.h"
#include "ui/posted_tasks.h"

#include <functional>
#include <wx/dialog.h>

namespace ui::wx {

class WxDialogs : public Dialogs {
public:
  // Runs a dialog that is ready to show and returns the wx id of the button that closed it
  // (wxID_OK, wxID_YES, wxID_NO, wxID_CANCEL). Tests put their own here to answer in the
  // user's place.
  using Runner = std::function<int(wxDialog&)>;

  // Each dialog is a modal loop of these tasks while it shows.
  explicit WxDialogs(PostedTasks& modalLoops);
  void setRunner(Runner runner) { runner_ = std::move(runner); }

  int messageBox(const std::string& text, int flags = kOk, const std::string& title = "") override;
  std::optional<std::string> openFile(const std::string& filter = "", const std::string& title = "",
                                      const std::string& folder = "") override;
  std::optional<std::string> saveFile(const std::string& filter = "", const std::string& title = "",
                                      const std::string& folder = "", const std::string& name = "") override;

private:
  int show(wxDialog& dialog);
  std::optional<std::string> runFileDialog(const std::string& filter, const std::string& title,
                                           const std::string& folder, const std::string& name, long style);

  PostedTasks& modalLoops_;
  Runner runner_;
};

// The wx style of a message box with these Win32 flags: its buttons and icon.
long messageBoxStyle(int flags);

} // namespace ui::wx
