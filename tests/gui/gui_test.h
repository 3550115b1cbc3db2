#pragma once
// What the GUI tests share: wx started once per test process, a toolkit per test, and ways to
// reach the widgets behind a window's controls and to let the event loop catch up.

#include "tests/gui/every_kind.h"
#include "ui/wx/control_peer.h"
#include "ui/wx/window_peer.h"
#include "ui/wx/wx_toolkit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace gui_test {

// False when wx could not start (no display): the tests then skip.
bool toolkitStarted();

// Runs pending GTK and wx events until none is left.
void settle();
// Settles until the condition holds, for at most a few seconds; returns the condition.
bool settleUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(5));

class GuiTest : public testing::Test {
protected:
  void SetUp() override {
    if (!toolkitStarted()) GTEST_SKIP() << "no display";
    toolkit = std::make_unique<ui::wx::WxToolkit>();
  }
  void TearDown() override {
    toolkit.reset();
    if (toolkitStarted()) settle();
  }

  // Builds the window and lets its first show happen.
  std::unique_ptr<ui::Window> open(const ui::WindowDesign& design) {
    auto window = toolkit->createWindow(design);
    settle();
    return window;
  }

  static ui::wx::WindowPeer& peerOf(const ui::Window& window) {
    auto* peer = ui::wx::WxToolkit::peerOf(window);
    if (!peer) throw std::logic_error("window has no open frame");
    return *peer;
  }
  static wxFrame& frameOf(const ui::Window& window) { return *peerOf(window).frame(); }

  template <class Widget = wxWindow> static Widget* widget(const ui::Window& window, std::string_view name) {
    auto* peer = dynamic_cast<ui::wx::ControlPeer*>(window.control(name).peer());
    return peer ? dynamic_cast<Widget*>(peer->widget()) : nullptr;
  }

  std::unique_ptr<ui::wx::WxToolkit> toolkit;
};

// A test with the window of every control kind open.
class EveryKindTest : public GuiTest {
protected:
  void SetUp() override {
    GuiTest::SetUp();
    if (IsSkipped()) return;
    window = open(everyKindDesign());
  }
  void TearDown() override {
    window.reset();
    GuiTest::TearDown();
  }

  std::unique_ptr<ui::Window> window;
};

inline wxString wx(const char* utf8) { return wxString::FromUTF8(utf8); }

} // namespace gui_test
