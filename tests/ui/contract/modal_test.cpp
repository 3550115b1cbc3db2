// Work posted while a modal window or message box is open waits until it closes, unless it was
// posted to that window: program logic never runs inside a modal loop it did not open.

#include "tests/ui/contract/backend.h"
#include "tests/ui/contract/designs.h"

#include <thread>

namespace contract {

namespace {

// Posts from another thread, as a recognizer delivers its results.
void postFromAnotherThread(ui::Toolkit& toolkit, std::function<void()> task) {
  // Joining at once means that post has returned before the caller goes on, so the work is already
  // handed over when the caller settles. It also keeps the captured references valid for as long
  // as the thread uses them.
  std::thread([&] { toolkit.post(std::move(task)); }).join();
}

} // namespace

TEST_P(Contract, PostedWorkWaitsWhileAModalWindowIsOpen) {
  auto main = open(form("main window"));
  auto modal = toolkit().createWindow(dialog("range"));
  int ran = 0;
  // The start value tells a step that never ran from one that saw no work done: only the second
  // gives the 0 expected below.
  int ranWhileOpen = -1;
  // runModal returns only once the window has closed, so what is to happen inside its loop is
  // posted to the window beforehand.
  toolkit().postTo(*modal, [&] {
    postFromAnotherThread(toolkit(), [&] { ++ran; });
    settle();
    ranWhileOpen = ran;
    modal->close();
  });
  toolkit().runModal(*modal);
  EXPECT_EQ(ranWhileOpen, 0);
  settle();
  EXPECT_EQ(ran, 1) << "it runs once the modal window is closed";
}

TEST_P(Contract, PostedWorkWaitsWhileAMessageBoxIsOpen) {
  auto main = open(form("main window"));
  int ran = 0;
  int ranWhileOpen = -1;
  user().answerNextMessageBox([&] {
    postFromAnotherThread(toolkit(), [&] { ++ran; });
    settle();
    ranWhileOpen = ran;
  });
  toolkit().dialogs().messageBox("确实要关闭电脑吗？", ui::kYesNo | ui::kIconQuestion, "询问:");
  EXPECT_EQ(ranWhileOpen, 0);
  settle();
  EXPECT_EQ(ran, 1);
}

TEST_P(Contract, ModalWindowsNestAndWorkForTheOuterWaitsForTheInner) {
  auto outer = toolkit().createWindow(dialog("outer"));
  auto inner = toolkit().createWindow(dialog("inner"));
  std::vector<std::string> order;
  toolkit().postTo(*outer, [&] {
    toolkit().postTo(*inner, [&] {
      // This is posted while the inner loop runs, so it has to wait for that loop to end, although
      // its window is modal too. Work posted to no window waits longer still, until both are
      // closed.
      toolkit().postTo(*outer, [&] {
        order.push_back("outer's work");
        outer->close();
      });
      toolkit().post([&] { order.push_back("the program's work"); });
      settle();
      order.push_back("inner closes");
      inner->close();
    });
    // The inner loop runs inside a task of the outer one, and the next line is reached only when
    // the inner window has closed.
    toolkit().runModal(*inner);
    order.push_back("inner closed");
  });
  toolkit().runModal(*outer);
  settle();
  EXPECT_EQ(order, (std::vector<std::string>{"inner closes", "inner closed", "outer's work", "the program's work"}));
}

TEST_P(Contract, AModalWindowIsKeptInFrontOfItsOwner) {
  auto main = open(form("main window"));
  auto modal = toolkit().createWindow(dialog("range"));
  bool kept = false;
  toolkit().postTo(*modal, [&] {
    settle();
    // The question has to be asked while the modal loop runs, so the answer is kept for the check
    // after it.
    kept = user().keptInFrontOf(*modal, *main);
    modal->close();
  });
  toolkit().runModal(*modal, main.get());
  EXPECT_TRUE(kept);
}

TEST_P(Contract, WorkPostedForLaterRunsAfterWorkPostedNow) {
  std::vector<std::string> order;
  // The delayed work is posted first, so running in the order of posting would give the wrong
  // result.
  toolkit().postAfter(30, [&] { order.push_back("later"); });
  toolkit().post([&] { order.push_back("now"); });
  ASSERT_TRUE(settleUntil([&] { return order.size() == 2; }));
  EXPECT_EQ(order, (std::vector<std::string>{"now", "later"}));
}

TEST_P(Contract, WorkPostedToAWindowIsDroppedWhenItCloses) {
  auto window = open(form("editor"));
  int ran = 0;
  toolkit().postTo(*window, [&] { ++ran; });
  window->close();
  settle();
  EXPECT_EQ(ran, 0);
}

} // namespace contract
