// A spin box keeps its number within a range the program changes while it shows; the toolkit
// knows whether the desktop has a tray.

#include "tests/ui/contract/backend.h"

namespace contract {

namespace {

ui::WindowDesign spinWindow() {
  ui::WindowDesign d;
  d.name = "spin window";
  d.caption = "spin window";
  d.rect = {60, 60, 240, 100};
  d.controls = {{.kind = ui::ControlKind::SpinBox, .name = "编辑框4", .rect = {10, 10, 90, 28}, .minimum = 1,
                 .maximum = 31, .position = 30}};
  return d;
}

} // namespace

TEST_P(Contract, ASpinBoxKeepsItsNumberWithinARangeSetWhileItShows) {
  auto window = open(spinWindow());
  auto& day = window->get<ui::SpinBox>("编辑框4");
  EXPECT_EQ(user().shownSpin(*window, "编辑框4"), (SpinShown{1, 31, 30}));
  day.setRange(1, 28);
  EXPECT_EQ(day.value(), 28);
  EXPECT_EQ(user().shownSpin(*window, "编辑框4"), (SpinShown{1, 28, 28}));
  day.setValue(0);
  EXPECT_EQ(day.value(), 1);
  EXPECT_EQ(user().shownSpin(*window, "编辑框4"), (SpinShown{1, 28, 1}));

  std::vector<int> changes;
  day.on(ui::Event::Changed, [&] { changes.push_back(day.value()); });
  user().spinTo(*window, "编辑框4", 17);
  EXPECT_EQ(changes, std::vector<int>{17});
  day.setRange(20, 40); // the program's changes raise nothing
  EXPECT_EQ(day.value(), 20);
  EXPECT_EQ(changes, std::vector<int>{17});
}

TEST_P(Contract, TheToolkitKnowsWhetherTheDesktopHasATray) {
  EXPECT_EQ(toolkit().hasTray(), user().trayHostRunning());
  // An icon shown without a tray is no error.
  toolkit().trayIcon().show();
  settle();
  EXPECT_TRUE(toolkit().trayIcon().isShown());
  toolkit().trayIcon().remove();
}

} // namespace contract
