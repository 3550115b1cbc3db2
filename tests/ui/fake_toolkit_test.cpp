/*
 * Drives the in-memory toolkit that stands in for a real one in tests. Posted work, including a
 * visible window's first show, waits until the test calls runPending() or run(), so the state
 * before and after can be compared. Modal windows are played by hooks the test sets, and dialogs
 * are answered from scripted lists or by a default. What was shown is recorded in public lists,
 * which the tests read afterwards.
 */
#include "ui/fake/fake_toolkit.h"

#include <gtest/gtest.h>

#include <thread>

using namespace ui;

namespace {

WindowDesign design(const char* name, bool visible = true) {
  WindowDesign d;
  d.name = name;
  d.visible = visible;
  d.controls = {{.kind = ControlKind::Button, .name = "按钮1", .caption = "确定"},
                {.kind = ControlKind::EditBox, .name = "编辑框1"}};
  d.menus = {{.caption = "语音控制", .items = {{.caption = "开始控制"}}}};
  return d;
}

class FakeToolkitTest : public testing::Test {
protected:
  FakeToolkit toolkit;
};

} // namespace

// The first show is queued by createWindow(), which leaves the caller time to bind its handlers.
// Hiding and showing the window again does not repeat Created.
TEST_F(FakeToolkitTest, VisibleWindowRaisesCreatedWhenTheLoopRuns) {
  auto window = toolkit.createWindow(design("main window"));
  int created = 0;
  window->on(Event::Created, [&] { ++created; });
  EXPECT_EQ(created, 0) << "handlers are bound after createWindow returns";
  toolkit.runPending();
  EXPECT_EQ(created, 1);
  window->hide();
  window->show();
  EXPECT_EQ(created, 1);
  EXPECT_EQ(toolkit.findWindow("main window"), window.get());
}

TEST_F(FakeToolkitTest, HiddenWindowRaisesCreatedAtItsFirstShow) {
  auto window = toolkit.createWindow(design("editor", false));
  int created = 0;
  window->on(Event::Created, [&] { ++created; });
  toolkit.runPending();
  EXPECT_EQ(created, 0);
  // For a window designed hidden, show() raises Created at once, without a turn of the loop.
  window->show();
  EXPECT_EQ(created, 1);
}

TEST_F(FakeToolkitTest, CloseRaisesDestroyingOnceAndForgetsTheWindow) {
  auto window = toolkit.createWindow(design("editor"));
  int destroying = 0;
  window->on(Event::Destroying, [&] { ++destroying; });
  window->close();
  window->close();
  EXPECT_EQ(destroying, 1);
  EXPECT_TRUE(window->isClosing());
  // The window object still exists, owned by the test, but the toolkit no longer finds it by name.
  EXPECT_EQ(toolkit.findWindow("editor"), nullptr);
  int created = 0;
  window->on(Event::Created, [&] { ++created; });
  // The first show queued at creation is still waiting here and must do nothing for a closed
  // window.
  toolkit.runPending();
  EXPECT_EQ(created, 0) << "a closed window never shows";
}

TEST_F(FakeToolkitTest, DestroyedWindowLeavesTheList) {
  auto window = toolkit.createWindow(design("editor"));
  // The queued first show outlives the window, so that task has to notice that its window is gone
  // before it touches it. It still counts as one task run.
  window.reset();
  EXPECT_TRUE(toolkit.windows().empty());
  EXPECT_EQ(toolkit.runPending(), 1) << "its pending first show runs and does nothing";
}

TEST_F(FakeToolkitTest, ModalWindowIsPlayedByTheTestAndClosedAfter) {
  auto window = toolkit.createWindow(design("settings", false));
  std::string typed;
  // The text is read at the moment of the click, so the hook has to fill in the edit box before it
  // clicks the button.
  window->get<Button>("按钮1").on(Event::Clicked, [&] { typed = window->get<EditBox>("编辑框1").text(); });
  bool created = false;
  window->on(Event::Created, [&] { created = true; });
  toolkit.onModal = [](Window& modal) {
    modal.get<EditBox>("编辑框1").setText("你好");
    modal.get<Button>("按钮1").click();
  };
  // Shows the hidden window, which raises Created, then calls the hook and closes the window once
  // the hook returns.
  toolkit.runModal(*window);
  EXPECT_TRUE(created);
  EXPECT_EQ(typed, "你好");
  EXPECT_TRUE(window->isClosing());
  EXPECT_EQ(toolkit.modalWindows, (std::vector<std::string>{"settings"}));
}

TEST_F(FakeToolkitTest, NestedModalWindowsArePlayedEachByItsOwnHook) {
  auto outer = toolkit.createWindow(design("editor", false));
  auto inner = toolkit.createWindow(design("settings", false));
  std::vector<std::string> played;
  toolkit.whenModal("editor", [&](Window& modal) {
    played.push_back("editor");
    // Runs the inner window to its end inside the outer one's hook, hence "settings" between the
    // two "editor" entries. The second argument is the owner that modalOwner() reports.
    toolkit.runModal(*inner, &modal);
    played.push_back("editor again");
  });
  toolkit.whenModal("settings", [&](Window&) { played.push_back("settings"); });
  // A hook set for a window's name takes precedence, so this one is not called for either window.
  toolkit.onModal = [&](Window&) { played.push_back("the general hook"); };
  toolkit.runModal(*outer);
  EXPECT_EQ(played, (std::vector<std::string>{"editor", "settings", "editor again"}));
  EXPECT_EQ(toolkit.modalOwner("settings"), outer.get());
  // The outer window was run without an owner. Both owners can still be asked for after the
  // windows have closed.
  EXPECT_EQ(toolkit.modalOwner("editor"), nullptr);
}

TEST_F(FakeToolkitTest, PostedTasksRunInOrderIncludingTheyOwnPosts) {
  std::vector<int> order;
  toolkit.post([&] {
    order.push_back(1);
    // Posted while the queue is being run, so it lands behind task 2 but is still run, and
    // counted, by the same runPending().
    toolkit.post([&] { order.push_back(3); });
  });
  toolkit.post([&] { order.push_back(2); });
  EXPECT_TRUE(order.empty()) << "posting runs nothing yet";
  EXPECT_EQ(toolkit.runPending(), 3);
  EXPECT_EQ(order, (std::vector{1, 2, 3}));
  EXPECT_EQ(toolkit.runPending(), 0);
}

TEST_F(FakeToolkitTest, PostIsSafeFromOtherThreads) {
  // A plain int is enough: the threads only post, and the tasks that increment it run on the
  // test's own thread in runPending().
  int ran = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 100; ++i) toolkit.post([&] { ++ran; });
    });
  // All threads must be done before the queue is run, or some of the 4 x 100 tasks could arrive
  // too late to be counted.
  for (auto& thread : threads) thread.join();
  toolkit.runPending();
  EXPECT_EQ(ran, 400);
}

TEST_F(FakeToolkitTest, RunEndsWithTheExitCodeOfQuit) {
  // Quit is called from a task, so the loop is already running when it is told to end with 3.
  toolkit.post([&] { toolkit.quit(3); });
  toolkit.post([] {});
  EXPECT_EQ(toolkit.run(), 3);
  EXPECT_EQ(toolkit.exitCode(), 3);
}

TEST_F(FakeToolkitTest, PopUpMenuIsRecorded) {
  auto window = toolkit.createWindow(design("main window"));
  toolkit.popUpMenu(window->menuItem("语音控制"));
  // ASSERT stops the test here if nothing was recorded, before element 0 is read.
  ASSERT_EQ(toolkit.poppedUp.size(), 1u);
  EXPECT_EQ(toolkit.poppedUp[0].menu->caption(), "语音控制");
}

TEST(FakeDialogs, MessageBoxesAreRecordedWithTheDefaultTitle) {
  FakeDialogs dialogs;
  dialogs.messageBox("没有找到语音引擎", kIconStop);
  dialogs.messageBox("确实要退出吗？", kYesNo | kIconQuestion, "询问:");
  ASSERT_EQ(dialogs.messageBoxes.size(), 2u);
  EXPECT_EQ(dialogs.messageBoxes[0].text, "没有找到语音引擎");
  EXPECT_EQ(dialogs.messageBoxes[0].flags, 16);
  EXPECT_EQ(dialogs.messageBoxes[0].title, "信息：");
  // 36 is kYesNo combined with kIconQuestion. The flags are recorded as one number, the way the
  // caller passed them.
  EXPECT_EQ(dialogs.messageBoxes[1].flags, 36);
  EXPECT_EQ(dialogs.messageBoxes[1].title, "询问:");
}

TEST(FakeDialogs, AnswersComeFromTheScriptThenAsAnAgreeingUser) {
  struct Case {
    int flags;
    int expected;
  } defaults[] = {{0, kAnswerOk}, {16, kAnswerOk}, {32, kAnswerOk}, {36, kAnswerYes}, {64, kAnswerOk}};
  FakeDialogs dialogs;
  // With no script the answer follows the buttons: 36 asks yes or no and gets yes, while 32, the
  // same icon without those buttons, gets OK.
  for (const auto& c : defaults) EXPECT_EQ(dialogs.messageBox("?", c.flags), c.expected) << "flags " << c.flags;

  // Scripted answers are used from the front, one for each box. The third box finds the list empty
  // and gets the default yes.
  dialogs.answers = {kAnswerNo, kAnswerYes};
  EXPECT_EQ(dialogs.messageBox("?", 36), kAnswerNo);
  EXPECT_EQ(dialogs.messageBox("?", 36), kAnswerYes);
  EXPECT_EQ(dialogs.messageBox("?", 36), kAnswerYes) << "script used up";
}

TEST(FakeDialogs, FileDialogsCancelUnlessScripted) {
  FakeDialogs dialogs;
  EXPECT_EQ(dialogs.openFile("文本文件(*.txt)|*.txt"), std::nullopt);
  // One answer for the next file dialog. The open dialog above had none and returned nullopt, as
  // if cancelled, yet it is recorded too, which makes two entries below.
  dialogs.fileAnswers = {std::string("/tmp/朗读.wav")};
  EXPECT_EQ(dialogs.saveFile("声音文件(*.wav)|*.wav", "保存", "/tmp", "朗读.wav"), "/tmp/朗读.wav");
  ASSERT_EQ(dialogs.fileDialogs.size(), 2u);
  EXPECT_FALSE(dialogs.fileDialogs[0].save);
  EXPECT_EQ(dialogs.fileDialogs[0].filter, "文本文件(*.txt)|*.txt");
  EXPECT_TRUE(dialogs.fileDialogs[1].save);
  EXPECT_EQ(dialogs.fileDialogs[1].name, "朗读.wav");
}
