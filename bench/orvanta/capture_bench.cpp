// The capture overlay on the real wx surface of a 1920 x 1080 Xvfb of its own:
// - freeze to overlay: from taking the screen's picture to the end of the overlay's first paint;
// - one redraw after a mouse move while a selection is dragged (frame, handles, tip and the info
//   panel move), the paint included;
// - reading the colour under the pointer from the frozen picture.
// Prints p50 and p95 of each. Arguments are ignored.

#include "orvanta/shell/artwork.h"
#include "orvanta/tools/capture/capture_window.h"
#include "platform/linux/linux_screen.h"
#include "tests/support/child_process.h"
#include "ui/wx/application.h"
#include "ui/wx/window_peer.h"
#include "ui/wx/wx_toolkit.h"

#include <X11/Xlib.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <vector>
#include <wx/app.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFreezes = 15;
constexpr int kMovesPerFreeze = 100;

double milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void report(const char* what, std::vector<double> values, const char* unit) {
  std::sort(values.begin(), values.end());
  auto at = [&](double q) { return values[static_cast<size_t>(q * static_cast<double>(values.size() - 1))]; };
  std::printf("%-44s p50 %8.3f %s   p95 %8.3f %s   (n = %zu)\n", what, at(0.5), unit, at(0.95), unit, values.size());
}

void settle() {
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
  wxTheApp->ProcessPendingEvents();
}

// Paints what is pending in the frame now and waits until the X server has drawn it.
void paintNow(wxFrame& frame) {
  frame.Update();
  XSync(GDK_DISPLAY_XDISPLAY(gdk_display_get_default()), False);
}

// The wx toolkit, with a hook that runs inside each modal loop once it has begun.
class WatchingToolkit : public ui::Toolkit {
public:
  explicit WatchingToolkit(ui::Toolkit& real) : real_(real) {}
  std::function<void(ui::Window&)> whileModal;

  std::unique_ptr<ui::Window> createWindow(const ui::WindowDesign& design) override { return real_.createWindow(design); }
  void runModal(ui::Window& window, ui::Window* owner) override {
    if (whileModal) real_.postTo(window, [this, &window] { whileModal(window); });
    real_.runModal(window, owner);
  }
  ui::Rect primaryMonitor() override { return real_.primaryMonitor(); }
  ui::TrayIcon& trayIcon() override { return real_.trayIcon(); }
  bool hasTray() override { return real_.hasTray(); }
  void popUpMenu(ui::MenuItem& menu, ui::Window* over) override { real_.popUpMenu(menu, over); }
  ui::Dialogs& dialogs() override { return real_.dialogs(); }
  ui::PictureHandle makePicture(const common::RgbImage& pixels) override { return real_.makePicture(pixels); }
  void post(std::function<void()> task) override { real_.post(std::move(task)); }
  void postAfter(int ms, std::function<void()> task) override { real_.postAfter(ms, std::move(task)); }
  void postTo(ui::Window& window, std::function<void()> task) override { real_.postTo(window, std::move(task)); }
  int run() override { return real_.run(); }
  void quit(int exitCode) override { real_.quit(exitCode); }

private:
  ui::Toolkit& real_;
};

// An X server of the wanted size for this process; DISPLAY points at it.
std::unique_ptr<testing_support::ChildProcess> startDisplay() {
  auto server = std::make_unique<testing_support::ChildProcess>(
      std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-noreset"},
      std::vector<std::string>{}, "/dev/null");
  std::size_t from = 0;
  auto number = server->waitForLine(from, [](const std::string& line) { return !line.empty(); }, std::chrono::seconds(20));
  if (!number) return nullptr;
  ::setenv("DISPLAY", (":" + number->text).c_str(), 1);
  return server;
}

} // namespace

int main(int argc, char** argv) {
  auto display = startDisplay();
  if (!display) {
    std::fprintf(stderr, "capture_bench: cannot start Xvfb\n");
    return 1;
  }
  ::setenv("GSETTINGS_BACKEND", "memory", 1);
  ::setenv("GDK_GL", "disable", 1);
  if (!ui::wx::startToolkit(argc, argv)) return 1;
  {
    ui::wx::WxToolkit wx;
    WatchingToolkit toolkit(wx);
    platform::LinuxScreen screen;
    orvanta::CaptureWindow overlay(toolkit, {}, std::string(orvanta::artwork::kCaptureCursor),
                                   std::string(orvanta::artwork::kCapturePanel));
    std::vector<double> freezes, moves;
    Clock::time_point frozenAt;
    toolkit.whileModal = [&](ui::Window& window) {
      wxFrame& frame = *ui::wx::WxToolkit::peerOf(window)->frame();
      while (!frame.IsShownOnScreen()) settle();
      paintNow(frame);
      freezes.push_back(milliseconds(Clock::now() - frozenAt));
      window.raise(ui::Event::MouseDown, {.x = 300, .y = 300, .button = ui::MouseButton::Left});
      for (int i = 1; i <= kMovesPerFreeze; ++i) {
        const auto start = Clock::now();
        window.raise(ui::Event::MouseMove, {.x = 300 + i * 12, .y = 300 + i * 6});
        paintNow(frame);
        moves.push_back(milliseconds(Clock::now() - start));
      }
      window.close();
    };
    for (int i = 0; i < kFreezes; ++i) {
      frozenAt = Clock::now();
      const auto frozen = screen.capture();
      if (!frozen) return 1;
      overlay.run(*frozen);
      settle();
    }

    const auto picture = screen.capture();
    std::vector<double> reads;
    volatile int sink = 0;
    for (int i = 0; i < 1000; ++i) {
      const auto start = Clock::now();
      sink = sink + orvanta::pixelColour(*picture, (i * 37) % 1920, (i * 53) % 1080).green;
      reads.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::printf("screen %d x %d\n", picture->width, picture->height);
    report("freeze to overlay painted", freezes, "ms");
    report("redraw after a move while dragging", moves, "ms");
    report("colour under the pointer", reads, "us");
  }
  ui::wx::stopToolkit();
  return 0;
}
