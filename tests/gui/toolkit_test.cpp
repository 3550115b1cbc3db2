// The toolkit: first show, modal windows, posted work, the main loop and the tray icon.

#include "tests/gui/every_kind.h"
#include "tests/gui/gui_test.h"

#include "ui/wx/application.h"
#include "ui/wx/tray_icon_peer.h"

#include <thread>
#include <wx/button.h>
#include <wx/taskbar.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

using namespace gui_test;

namespace {

// Builds a design with one button, 按钮1, and one edit box, 编辑框1, which the tests find again by
// these names. The name doubles as the caption. Tests that call runModal pass visible as false;
// the others leave it true.
ui::WindowDesign small(const char* name, bool visible = true) {
  ui::WindowDesign d;
  d.name = name;
  d.caption = name;
  d.rect = {20, 20, 240, 120};
  d.visible = visible;
  d.controls = {{.kind = ui::ControlKind::Button, .name = "按钮1", .caption = "确定", .rect = {10, 10, 80, 24}},
                {.kind = ui::ControlKind::EditBox, .name = "编辑框1", .rect = {10, 40, 150, 22}}};
  return d;
}

using Toolkit = GuiTest;

} // namespace

TEST_F(Toolkit, CreatedComesBeforeTheFrameFirstShows) {
  auto window = toolkit->createWindow(small("main window"));
  // Starts at the value that fails the test, so a handler that never ran cannot pass for one that
  // saw a hidden frame.
  bool shownAtCreated = true;
  int created = 0;
  // Attached after createWindow and still in time, because Created is raised later, while settle()
  // runs the loop.
  window->on(ui::Event::Created, [&] {
    ++created;
    shownAtCreated = frameOf(*window).IsShown();
    // A change made inside Created has to reach the frame as well, so the title is checked once
    // the loop has settled.
    window->setCaption("启动后的标题");
  });
  EXPECT_FALSE(frameOf(*window).IsShown()) << "built hidden";
  settle();
  EXPECT_EQ(created, 1);
  EXPECT_FALSE(shownAtCreated);
  EXPECT_TRUE(frameOf(*window).IsShown());
  EXPECT_EQ(frameOf(*window).GetTitle(), wx("启动后的标题"));
}

TEST_F(Toolkit, ModalWindowRunsUntilClosedWithTheOthersDisabled) {
  auto main = open(small("main window"));
  auto modal = toolkit->createWindow(small("settings", false));
  std::string typed;
  modal->get<ui::Button>("按钮1").on(ui::Event::Clicked, [&] {
    typed = modal->get<ui::EditBox>("编辑框1").text();
    modal->close();
  });
  bool mainEnabledMeanwhile = true;
  // Posted before runModal because that call does not return until the window closes. The work
  // runs inside the modal loop and plays the user there.
  toolkit->postTo(*modal, [&] {
    mainEnabledMeanwhile = frameOf(*main).IsEnabled();
    // SetValue generates a text event, as typing would; ChangeValue would not.
    widget<wxTextCtrl>(*modal, "编辑框1")->SetValue(wx("你好"));
    wxCommandEvent click(wxEVT_BUTTON, widget(*modal, "按钮1")->GetId());
    // ProcessEvent is synchronous: the click handler has read the text and called close() by the
    // time it returns, which is what lets runModal end.
    widget(*modal, "按钮1")->GetEventHandler()->ProcessEvent(click);
  });
  toolkit->runModal(*modal);
  EXPECT_EQ(typed, "你好");
  EXPECT_FALSE(mainEnabledMeanwhile);
  EXPECT_TRUE(frameOf(*main).IsEnabled());
  EXPECT_TRUE(modal->isClosing());
}

// One message box right after another inside a modal window (a question, then "添加成功！"):
// the second comes before the window manager has given the focus back, and a box that took the
// disabled main window for its parent left the modal window behind it once answered.
TEST_F(Toolkit, MessageBoxesInsideAModalWindowBelongToIt) {
  auto main = open(small("main window"));
  auto modal = toolkit->createWindow(small("settings", false));
  std::vector<wxWindow*> parents;
  wxWindow* modalFrame = nullptr;
  // Replaces the real showing of a dialog: it notes the parent and answers yes at once, so no box
  // waits for input.
  toolkit->dialogs().setRunner([&](wxDialog& dialog) {
    parents.push_back(dialog.GetParent());
    return wxID_YES;
  });
  toolkit->postTo(*modal, [&] {
    modalFrame = &frameOf(*modal);
    // Brings the main window forward just before the boxes open, to provoke the wrong choice of
    // parent.
    frameOf(*main).Raise();
    toolkit->dialogs().messageBox("仍然保存吗？", ui::kYesNo | ui::kIconQuestion, "询问:");
    toolkit->dialogs().messageBox("添加成功！", ui::kIconInformation);
    modal->close();
  });
  toolkit->runModal(*modal, main.get());
  EXPECT_EQ(parents, (std::vector<wxWindow*>{modalFrame, modalFrame}));
}

TEST_F(Toolkit, RunEndsAtQuitWithItsCodeAndPostWorksFromOtherThreads) {
  auto window = open(small("main window"));
  // The worker only posts; quit(7) itself runs on the thread that is in run(). The post may arrive
  // before or after run() starts, and both orders must give 7.
  std::thread worker([this] { toolkit->post([this] { toolkit->quit(7); }); });
  EXPECT_EQ(toolkit->run(), 7);
  // Needed even though run() has returned: destroying a std::thread that is still joinable
  // terminates the program.
  worker.join();
}

TEST_F(Toolkit, ClosingTheLastWindowEndsRun) {
  auto first = open(small("first"));
  auto second = open(small("second"));
  // Both windows close within one piece of posted work, so the count of open windows falls from
  // two to zero while the loop is running.
  toolkit->post([&] {
    first->close();
    second->close();
  });
  EXPECT_EQ(toolkit->run(), 0);
  EXPECT_EQ(toolkit->openWindows(), 0);
}

TEST_F(Toolkit, DestroyingTheModelTakesTheFrameAway) {
  auto window = open(small("main window"));
  // A wxWeakRef turns null when its frame is deleted. That shows the two stages apart: after
  // reset() the frame is hidden but can still be dereferenced, and after settle() it is gone.
  wxWeakRef<wxFrame> frame(&frameOf(*window));
  window.reset();
  EXPECT_FALSE(frame->IsShown());
  settle();
  EXPECT_FALSE(frame) << "deleted once the loop is idle";
  EXPECT_EQ(toolkit->openWindows(), 0);
}

TEST_F(Toolkit, TrayIconWithoutATrayHostIsNoError) {
  ASSERT_FALSE(wxTaskBarIcon::IsAvailable()) << "this test expects a display without a tray";
  auto& tray = toolkit->trayIcon();
  tray.setTooltip("Orvanta\r\n状态:没有控制");
  // The model counts as shown from here on although nothing can be seen; the peer remembers that
  // it still has to place the icon until remove() cancels that.
  tray.show();
  EXPECT_TRUE(tray.isShown());
  EXPECT_TRUE(toolkit->trayIconPeer().isWaitingForTray()) << "it is put there when a tray appears";
  tray.remove();
  EXPECT_FALSE(toolkit->trayIconPeer().isWaitingForTray());
}

TEST_F(Toolkit, TrayClicksBecomeClickDoubleClickAndRightUp) {
  auto& tray = toolkit->trayIcon();
  std::vector<ui::Event> seen;
  // Each handler copies event, since the loop variable is gone when the handler runs, but shares
  // seen, which collects the order across all three.
  for (auto event : {ui::Event::Clicked, ui::Event::DoubleClicked, ui::Event::RightUp})
    tray.on(event, [&seen, event] { seen.push_back(event); });
  auto& peer = toolkit->trayIconPeer();
  auto send = [&](wxEventType type) {
    wxTaskBarIconEvent event(type, &peer);
    peer.ProcessEvent(event);
  };
  // Two left presses with no wait between them must give Clicked and then DoubleClicked, without a
  // native double-click event. wxEVT_TASKBAR_CLICK is the one that becomes RightUp.
  send(wxEVT_TASKBAR_LEFT_DOWN);
  send(wxEVT_TASKBAR_LEFT_DOWN);
  send(wxEVT_TASKBAR_CLICK);
  EXPECT_EQ(seen, (std::vector{ui::Event::Clicked, ui::Event::DoubleClicked, ui::Event::RightUp}));
}

TEST_F(Toolkit, AssertionsGoToTheLogInsteadOfADialog) {
  // Keeps the handler in force so it can be put back before the expectations run. With nullptr
  // set, wx reports no assertion, so the logged message has to come from what
  // logToolkitAssertions() sets up.
  const wxAssertHandler_t failing = wxSetAssertHandler(nullptr);
  ui::wx::logToolkitAssertions();
  testing::internal::CaptureStderr();
  wxFAIL_MSG("a developer's message");
  const std::string logged = testing::internal::GetCapturedStderr();
  wxSetAssertHandler(failing);
  EXPECT_NE(logged.find("a developer's message"), std::string::npos) << logged;
  EXPECT_NE(logged.find("toolkit_test.cpp"), std::string::npos) << "where it failed";
}
