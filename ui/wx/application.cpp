#include "ui/wx/application.h"

#include "ui/wx/compact_style.h"
#include "ui/wx/wx_toolkit.h"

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
    SetExitOnFrameDelete(false);
    return true;
  }
};

} // namespace

bool startToolkit(int argc, char** argv) {
  wxApp::SetInstance(new Application);
  if (!wxEntryStart(argc, argv)) return false;
  if (!wxTheApp->CallOnInit()) {
    wxEntryCleanup();
    return false;
  }
  delete wxLog::SetActiveTarget(new wxLogStderr);
  wxUILocale::UseDefault();
  wxInitAllImageHandlers();
  applyCompactStyle();
  return true;
}

void stopToolkit() {
  wxTheApp->OnExit();
  wxEntryCleanup();
}

int runApplication(int argc, char** argv, const std::function<int(Toolkit&)>& body) {
  if (!startToolkit(argc, argv)) return 1;
  int result = 0;
  {
    WxToolkit toolkit;
    result = body(toolkit);
  }
  stopToolkit();
  return result;
}

} // namespace ui::wx
