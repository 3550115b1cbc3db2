/*
 * Starts wx by hand, runs the program's body and tears wx down again, passing on the body's
 * result. When the start fails, neither the body nor stopToolkit runs and the result is 1.
 */
#include "ui/wx/application.h"

#include "ui/application.h"
#include "ui/wx/compact_style.h"
#include "ui/wx/wx_toolkit.h"

#include <cstdio>
#include <vector>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/uilocale.h>

namespace ui::wx {

namespace {

// The toolkit runs its own loops; the application object only hosts wx.
class Application : public wxApp {
public:
  bool OnInit() override {
    // By default wx leaves its main loop once the last top-level window is gone.
    SetExitOnFrameDelete(false);
    return true;
  }
};

void logAssertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                  const wxString& message) {
  std::fprintf(stderr, "toolkit assertion failed: %s in %s (%s:%d) %s\n", condition.utf8_string().c_str(),
               function.utf8_string().c_str(), file.utf8_string().c_str(), line, message.utf8_string().c_str());
}

} // namespace

void logToolkitAssertions() { wxSetAssertHandler(logAssertion); }

bool startToolkit(int argc, char** argv) {
  wxApp::SetInstance(new Application);
  if (!wxEntryStart(argc, argv)) return false;
  if (!wxTheApp->CallOnInit()) {
    // runApplication skips stopToolkit after a failed start, so what wxEntryStart set up is undone
    // here.
    wxEntryCleanup();
    return false;
  }
  // SetActiveTarget hands back the previous target, which is then the caller's to delete.
  delete wxLog::SetActiveTarget(new wxLogStderr);
  logToolkitAssertions();
  wxUILocale::UseDefault();
  wxInitAllImageHandlers();
  applyCompactStyle();
  return true;
}

void stopToolkit() {
  wxTheApp->OnExit();
  wxEntryCleanup();
}

} // namespace ui::wx

namespace ui {

int runApplication(int argc, char** argv, const std::function<int(Toolkit&)>& body) {
  if (!wx::startToolkit(argc, argv)) return 1;
  int result = 0;
  {
    // The inner block destroys the toolkit while wx is still up, before stopToolkit.
    wx::WxToolkit toolkit;
    result = body(toolkit);
  }
  wx::stopToolkit();
  return result;
}

} // namespace ui
