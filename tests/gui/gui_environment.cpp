#include "tests/gui/gui_test.h"

#include "ui/wx/application.h"

#include <wx/app.h>
#include <wx/utils.h>

#include <X11/Xlib.h>
#include <cstdlib>
#include <gtk/gtk.h>

namespace gui_test {

namespace {

bool started = false;

// A wx assertion is a test failure, not a dialog waiting for a click.
void failOnAssert(const wxString& file, int line, const wxString& function, const wxString& condition,
                  const wxString& message) {
  ADD_FAILURE_AT(file.utf8_string().c_str(), line) << "wx assertion in " << function.utf8_string() << ": "
                                                   << condition.utf8_string() << " " << message.utf8_string();
}

class WxEnvironment : public testing::Environment {
public:
  void SetUp() override {
    // No settings daemon to talk to, and no OpenGL for GTK to load: quiet and quick.
    setenv("GSETTINGS_BACKEND", "memory", 0);
    setenv("GDK_GL", "disable", 0);
    setenv("NO_AT_BRIDGE", "1", 0);
    static char name[] = "gui_tests";
    static char* argv[] = {name, nullptr};
    // An Xvfb started without -noreset resets when its last client leaves, and refuses
    // connections meanwhile: hold a connection of our own while GTK opens its own.
    Display* held = nullptr;
    for (int attempt = 0; attempt < 100 && !held && std::getenv("DISPLAY"); ++attempt) {
      held = XOpenDisplay(nullptr);
      if (!held) wxMilliSleep(20);
    }
    started = ui::wx::startToolkit(1, argv);
    if (held) XCloseDisplay(held);
    if (started) wxSetAssertHandler(failOnAssert);
  }
  void TearDown() override {
    if (started) ui::wx::stopToolkit();
    started = false;
  }
};

const auto* environment = testing::AddGlobalTestEnvironment(new WxEnvironment);

} // namespace

bool toolkitStarted() { return started; }

void settle() {
  for (int round = 0; round < 3; ++round) {
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
  }
}

bool settleUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    settle();
    wxMilliSleep(5);
  }
  return true;
}

} // namespace gui_test
