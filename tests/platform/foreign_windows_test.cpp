// Another program's controls through the accessibility bus: a GTK chat window of our own on
// the private display, its controls found by pointing at them, text put in and its button
// pressed, as the chat relay does.

#include "platform/linux/linux_foreign_windows.h"
#include "platform/linux/linux_input.h"
#include "tests/platform/x_test_window.h"
#include "tests/support/child_process.h"
#include "tests/support/eventually.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <map>
#include <sstream>

namespace {

using platform::ControlKind;
using platform::ForeignWindow;
using platform::LinuxForeignWindows;
using platform::Point;
using testing_support::XTestWindow;

// The chat window program, ended with the test. Its lines tell the screen centres of its
// controls and the texts it held when its button was clicked.
class ChatWindow {
public:
  // Reads one control per line, as a name and two coordinates, until the program says "ready". An
  // empty line, which is also what a timeout gives, ends the loop too, so a program that fails to
  // start leaves the map short instead of hanging the test.
  ChatWindow() : process_({CHAT_WINDOW}, {}, "/dev/null") {
    for (std::string line = nextLine(); !line.empty() && line != "ready"; line = nextLine()) {
      std::istringstream fields(line);
      std::string name;
      Point centre;
      fields >> name >> centre.x >> centre.y;
      centres_[name] = centre;
    }
  }

  pid_t process() const { return process_.pid(); }
  // The three are the entry, the view and the button that the tests point at.
  bool onScreen() const { return centres_.size() == 3; }
  // Throws for a name the program did not report.
  Point centre(const std::string& control) const { return centres_.at(control); }

  // The next line it writes; empty after a few seconds without one.
  std::string nextLine() {
    // read_ is kept between calls so that each wait carries on after the line handed out last; the
    // predicate accepts whatever line comes next.
    auto line = process_.waitForLine(read_, [](const std::string&) { return true; }, std::chrono::seconds(10));
    return line ? line->text : std::string();
  }

private:
  testing_support::ChildProcess process_;
  std::size_t read_ = 0;
  std::map<std::string, Point> centres_;
};

// With no source window and the root as destination, the coordinates are absolute screen
// positions. XSync returns only after the server has handled the move, so a caller may ask at once
// what lies under the pointer.
void pointAt(Point at) {
  Display* display = XOpenDisplay(nullptr);
  XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, at.x, at.y);
  XSync(display, False);
  XCloseDisplay(display);
}

class ForeignWindowsTest : public ::testing::Test {
protected:
  void SetUp() override {
    SKIP_WITHOUT_DISPLAY();
    if (!std::getenv("AT_SPI_BUS_ADDRESS")) GTEST_SKIP() << "no accessibility bus: dbus-daemon could not be started";
  }

  // Starts the chat window and waits until its controls can be found on the bus.
  void showChatWindow() {
    chat_ = std::make_unique<ChatWindow>();
    ASSERT_TRUE(chat_->onScreen());
    // The window can be on screen before its controls are on the bus, so the lookup is repeated,
    // moving the pointer each time, until the entry is recognised.
    ASSERT_TRUE(testing_support::eventually([&] { return pointingAt("entry").kind == ControlKind::TextInput; },
                                            std::chrono::seconds(20)))
        << "the chat window never appeared on the bus";
  }

  // Needs showChatWindow() first, since the position comes from the running program. It really
  // moves the pointer, and a later call moves it away again.
  ForeignWindow pointingAt(const std::string& control) {
    pointAt(chat_->centre(control));
    return windows.windowUnderPointer();
  }

  ChatWindow& chat() { return *chat_; }

  LinuxForeignWindows windows;

private:
  // Declared after windows and so destroyed first: the chat program ends while the object that
  // looked at it still exists.
  std::unique_ptr<ChatWindow> chat_;
};

TEST_F(ForeignWindowsTest, FindsTheControlUnderThePointer) {
  showChatWindow();
  ForeignWindow entry = pointingAt("entry");
  ForeignWindow view = pointingAt("view");
  ForeignWindow button = pointingAt("button");
  EXPECT_EQ(entry.kind, ControlKind::TextInput);
  EXPECT_EQ(entry.text, "");
  EXPECT_EQ(view.kind, ControlKind::TextInput);
  EXPECT_EQ(view.text, "");
  EXPECT_EQ(button.kind, ControlKind::PushButton);
  EXPECT_EQ(button.text, "发送(S)") << "the name without the mnemonic's underscore";

  // Zero is the handle of "nothing found", so a real control must never get it.
  EXPECT_NE(entry.handle, 0u);
  EXPECT_NE(entry.handle, view.handle);
  EXPECT_NE(entry.handle, button.handle);
  EXPECT_EQ(pointingAt("entry"), entry) << "the same control keeps its handle";
}

TEST_F(ForeignWindowsTest, PutsChineseTextInAndPressesTheButton) {
  showChatWindow();
  ForeignWindow entry = pointingAt("entry");
  ForeignWindow view = pointingAt("view");
  ForeignWindow button = pointingAt("button");

  EXPECT_TRUE(windows.insertText(entry.handle, "你好"));
  EXPECT_TRUE(windows.insertText(entry.handle, "世界")) << "at the caret, after the text before";
  EXPECT_TRUE(windows.insertText(view.handle, "打开记事本"));
  EXPECT_TRUE(windows.pressButton(button.handle));
  // The program reports the entry's text, a bar, then the view's text, which proves that the
  // insertions reached the widgets themselves and not just the bus's view of them.
  EXPECT_EQ(chat().nextLine(), "clicked 你好世界|打开记事本");
  EXPECT_EQ(pointingAt("entry"), (ForeignWindow{entry.handle, ControlKind::TextInput, "你好世界"}));
  EXPECT_FALSE(windows.insertText(button.handle, "你好")) << "a button takes no text";
}

TEST_F(ForeignWindowsTest, ReplacesTheSelectedText) {
  showChatWindow();
  ForeignWindow entry = pointingAt("entry");
  ASSERT_TRUE(windows.insertText(entry.handle, "旧的文字"));
  // The click gives the entry the keyboard focus; without it Ctrl+A would not reach that control.
  platform::LinuxInput input;
  input.click(chat().centre("entry"), platform::MouseButton::Left, 1);
  input.pressKeys({17, 65}); // Ctrl+A
  // The selection is made in another process. Waiting for its report keeps the insertion below
  // from running before the text is selected.
  ASSERT_EQ(chat().nextLine(), "selected 旧的文字");

  EXPECT_TRUE(windows.insertText(entry.handle, "新的"));
  EXPECT_TRUE(windows.pressButton(pointingAt("button").handle));
  // Nothing follows the bar because the view was left empty. Had the selection been ignored, the
  // old text would still stand beside the new.
  EXPECT_EQ(chat().nextLine(), "clicked 新的|");
}

TEST_F(ForeignWindowsTest, NothingAccessibleUnderThePointerIsHandleZero) {
  XTestWindow plain({.x = 700, .y = 100, .width = 100, .height = 100, .wmClass = "Plain"});
  XTestWindow unknownProgram({.x = 700, .y = 300, .width = 100, .height = 100, .wmClass = "Other", .netWmPid = 1});

  // The first point is bare background near the bottom left corner; the other two are the middles
  // of the windows above, for example 700 + 100 / 2 = 750 across and 100 + 100 / 2 = 150 down.
  for (Point at : {Point{5, 795}, Point{750, 150}, Point{750, 350}}) {
    pointAt(at);
    EXPECT_EQ(windows.windowUnderPointer(), ForeignWindow{}) << at.x << "," << at.y;
  }
  EXPECT_FALSE(windows.insertText(0, "你好"));
  EXPECT_FALSE(windows.pressButton(0));
  EXPECT_FALSE(windows.insertText(12345, "你好")) << "a handle never given out";
  EXPECT_FALSE(windows.pressButton(12345));
}

TEST_F(ForeignWindowsTest, AProgramThatStopsAnsweringIsLeftAlone) {
  showChatWindow();
  ForeignWindow entry = pointingAt("entry");
  // A stopped process keeps its window on the screen, so the pointer still lands on it while
  // requests to it go unanswered.
  ASSERT_EQ(::kill(chat().process(), SIGSTOP), 0);
  EXPECT_EQ(pointingAt("entry"), ForeignWindow{});
  EXPECT_FALSE(windows.insertText(entry.handle, "你好"));

  ::kill(chat().process(), SIGCONT);
  EXPECT_EQ(pointingAt("entry"), ForeignWindow{}) << "not asked again at once after it answered nothing";
}

} // namespace
