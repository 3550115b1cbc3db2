// Lists fill with many lines, at once or one by one, and their selection stays one of them;
// report lists' columns are as wide as designed.

#include "tests/ui/contract/backend.h"
#include "tests/ui/contract/designs.h"

namespace contract {

namespace {

// Fills lists as the program does and reads them back as the user sees them. The lines are the
// numbers from 0 up, all different, so a lost, doubled or misplaced one breaks the comparison.
std::vector<std::string> numbers(int count) {
  std::vector<std::string> lines;
  for (int n = 0; n < count; ++n) lines.push_back(std::to_string(n));
  return lines;
}

} // namespace

TEST_P(Contract, AListFillsWithTenThousandLinesAtOnceOrOneByOne) {
  auto window = open(form("main window"));
  auto& list = window->get<ui::ListBox>("列表框1");
  const auto lines = numbers(10000);
  list.setItems(lines);
  EXPECT_EQ(user().listLines(*window, "列表框1"), lines);

  // addItem appends, so without this the second reading would find 20000 lines.
  list.clear();
  for (const auto& line : lines) list.addItem(line);
  EXPECT_EQ(user().listLines(*window, "列表框1"), lines);
}

TEST_P(Contract, NewLinesDropASelectionPastTheirEnd) {
  auto window = open(form("main window"));
  auto& list = window->get<ui::ListBox>("列表框1");
  list.setItems(numbers(10));
  list.select(7);
  list.clear();
  EXPECT_EQ(list.selection(), -1);
  // The old selection, 7, lies past the end of three lines; it must not come back with the new
  // ones.
  list.setItems(numbers(3));
  EXPECT_EQ(list.selection(), -1);
  EXPECT_EQ(user().listLines(*window, "列表框1"), numbers(3));
}

TEST_P(Contract, AReportListShowsItsColumnsAsWideAsDesigned) {
  ui::WindowDesign design = form("main window");
  // Titles and widths are paired by position: 110 belongs to the first column, 220 to the second.
  design.controls.push_back({.kind = ui::ControlKind::ReportList, .name = "超级列表框1", .rect = {10, 180, 336, 100},
                             .items = {"我说", "机答"}, .itemData = {110, 220}});
  auto window = open(design);
  window->get<ui::ReportList>("超级列表框1").setRows({{"你是谁", "我是你的电脑"}});
  EXPECT_EQ(user().columnWidths(*window, "超级列表框1"), (std::vector<int>{110, 220}));
}

} // namespace contract
