// Quenwick's window on a display of its own, with and without a tray host.

#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_desktop.h"
#include "platform/fake/fake_power.h"
#include "platform/fake/fake_registry.h"
#include "quenwick/shutdown_window.h"
#include "tests/gui/gui_test.h"
#include "tests/quenwick/time_zone.h"

#include <X11/Xlib.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

namespace {

// Holds the screen's system tray selection, as a tray host does; embeds nothing.
class TrayHost {
public:
  TrayHost() : display_(XOpenDisplay(nullptr)) {
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    // The selection is named after the screen: screen 0 gives "_NET_SYSTEM_TRAY_S0".
    std::string selection = "_NET_SYSTEM_TRAY_S" + std::to_string(DefaultScreen(display_));
    XSetSelectionOwner(display_, XInternAtom(display_, selection.c_str(), False), window_, CurrentTime);
    // Waits until the server has handled the request, so that a question from another connection
    // already finds the owner.
    XSync(display_, False);
  }
  ~TrayHost() {
    // The server drops a selection when its owner window is destroyed, so the tray is gone for the
    // next test.
    XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
  }

private:
  Display* display_;
  Window window_;
};

class QuenwickGui : public gui_test::GuiTest {
protected:
  // Called by each test rather than from SetUp, so that a tray host can be put up before the
  // window starts.
  void start() {
    // The zone has to be set before momentOf turns the local time into seconds.
    testing_support::useCentralEuropeanTime();
    clock.time = quenwick::momentOf({2027, 2, 10, 21, 30, 0});
    // Stored before the window is built; the first test expects this 22 in the hour field.
    registry.writeText("Quenwick", "时", "22");
    program = std::make_unique<quenwick::ShutdownWindow>(
        *toolkit, quenwick::ShutdownServices{registry, desktop, power, clock}, "/opt/q/Quenwick");
    program->start();
    gui_test::settle();
  }
  void TearDown() override {
    // Ends the window before the base class is torn down and while the fakes it was given still
    // exist.
    program.reset();
    GuiTest::TearDown();
  }

  platform::FakeRegistry registry;
  platform::FakeDesktop desktop;
  platform::FakePower power;
  platform::FakeClock clock;
  std::unique_ptr<quenwick::ShutdownWindow> program;
};

} // namespace

TEST_F(QuenwickGui, WithoutATrayTheWindowShowsItsFields) {
  ASSERT_FALSE(toolkit->hasTray());
  start();
  ASSERT_TRUE(frameOf(program->window()).IsShown());
  auto* year = widget<wxSpinCtrl>(program->window(), "编辑框6");
  auto* day = widget<wxSpinCtrl>(program->window(), "编辑框4");
  EXPECT_EQ(year->GetMin(), 2027);
  EXPECT_EQ(year->GetValue(), 2027);
  // February 2027 has 28 days, so the day field's upper limit follows the month shown.
  EXPECT_EQ(day->GetMax(), 28);
  EXPECT_EQ(day->GetValue(), 10);
  EXPECT_EQ(widget<wxSpinCtrl>(program->window(), "编辑框3")->GetValue(), 22);

  // Ticked by hand instead of waiting for the timer. The fake clock stands at 21:30:00, so the
  // text leaves out the seconds.
  program->window().get<ui::Timer>("时钟1").tick();
  EXPECT_EQ(widget<wxStaticText>(program->window(), "标签1")->GetLabel().utf8_string(),
            "现在时间:2027年2月10日21时30分  星期三");
}

TEST_F(QuenwickGui, WithATrayTheProgramWaitsThere) {
  // Has to exist before start(): with a tray the window stays hidden, without one it is shown at
  // once.
  TrayHost host;
  ASSERT_TRUE(toolkit->hasTray());
  start();
  EXPECT_FALSE(frameOf(program->window()).IsShown());
  EXPECT_TRUE(toolkit->trayIcon().isShown());
  // Brings the hidden window up; settle lets the change take effect before it is checked.
  program->comeForward();
  gui_test::settle();
  EXPECT_TRUE(frameOf(program->window()).IsShown());
}
