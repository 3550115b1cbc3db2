// Every window raises Destroying exactly once, however it ends.

#include "tests/ui/contract/backend.h"
#include "tests/ui/contract/designs.h"

namespace contract {

namespace {

// The count lives in the map, and std::map does not move its elements when others are added, so
// both the handler and the caller can hold this reference. The map has to outlive the window's
// handler.
int& countDestroying(ui::Window& window, std::map<const ui::Window*, int>& counts) {
  int& count = counts[&window];
  window.on(ui::Event::Destroying, [&count] { ++count; });
  return count;
}

} // namespace

TEST_P(Contract, ClosingByTheProgramOrTheCloseBoxRaisesDestroyingOnce) {
  // Declared before the windows and so destroyed after them: a Destroying raised as a window goes
  // out of scope still finds its counter.
  std::map<const ui::Window*, int> counts;
  auto closed = open(form("closed by the program"));
  auto boxed = open(form("closed by its close box"));
  int& closedCount = countDestroying(*closed, counts);
  int& boxedCount = countDestroying(*boxed, counts);
  closed->close();
  // A second close() on a window already closing must add nothing, or the count would read 2.
  closed->close();
  user().pressCloseBox(*boxed);
  settle();
  EXPECT_EQ(closedCount, 1);
  EXPECT_EQ(boxedCount, 1);
  EXPECT_TRUE(boxed->isClosing());
  // Destroying an ended window must not raise the event again, so the same counts are checked a
  // second time.
  closed.reset();
  boxed.reset();
  EXPECT_EQ(closedCount, 1);
  EXPECT_EQ(boxedCount, 1);
}

TEST_P(Contract, ACloseBoxTheProgramHandlesLeavesTheWindowOpen) {
  std::map<const ui::Window*, int> counts;
  auto window = open(form("main window"));
  int& destroying = countDestroying(*window, counts);
  int requests = 0;
  // With a CloseRequested handler bound, the close box only asks and the window stays. The test
  // above binds none, and there the same press closes the window.
  window->on(ui::Event::CloseRequested, [&] { ++requests; });
  user().pressCloseBox(*window);
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(destroying, 0);
  EXPECT_FALSE(window->isClosing());
}

TEST_P(Contract, QuitClosesTheWindowsStillOpen) {
  std::map<const ui::Window*, int> counts;
  auto main = open(form("main window"));
  auto tool = open(form("tool window"));
  int& mainCount = countDestroying(*main, counts);
  int& toolCount = countDestroying(*tool, counts);
  // The handler quits without closing anything, so both Destroying events have to come from the
  // quit. The tool window gets no close request at all.
  main->on(ui::Event::CloseRequested, [&] { toolkit().quit(0); });
  // Posted before run() so that the press, and the quit it leads to, happen inside the running
  // loop.
  toolkit().post([&] { user().pressCloseBox(*main); });
  EXPECT_EQ(toolkit().run(), 0);
  EXPECT_EQ(mainCount, 1);
  EXPECT_EQ(toolCount, 1);
  main.reset();
  tool.reset();
  EXPECT_EQ(mainCount, 1);
  EXPECT_EQ(toolCount, 1);
}

TEST_P(Contract, TheProgramsEndClosesTheWindowsStillOpen) {
  std::map<const ui::Window*, int> counts;
  auto shown = open(form("main window"));
  // Made without open() and left hidden, for a window that was not shown still owes its
  // Destroying.
  auto hidden = toolkit().createWindow(dialog("never shown"));
  int& shownCount = countDestroying(*shown, counts);
  int& hiddenCount = countDestroying(*hidden, counts);
  // The wxWidgets back end destroys its toolkit here while the test still owns both windows, so
  // the resets below run with no toolkit left.
  user().endProgram();
  EXPECT_EQ(shownCount, 1);
  EXPECT_EQ(hiddenCount, 1);
  shown.reset();
  hidden.reset();
  EXPECT_EQ(shownCount, 1);
  EXPECT_EQ(hiddenCount, 1);
}

} // namespace contract
