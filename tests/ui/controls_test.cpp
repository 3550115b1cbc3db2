/*
 * Builds single controls from their designs, without a window or a toolkit, and checks the rules
 * their state keeps: positions stay in range, a selection is an existing index or -1, and an index
 * past the end does no harm. Small peers stand in for a back end. They are attached by pointer and
 * told of each changed aspect, and some read the control back during that call, which shows
 * whether its state was already consistent when the peer heard of it.
 */
#include "ui/controls.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ui;

namespace {

// Records which aspects a control reported, as a back end's peer sees them.
struct RecordingPeer : Peer {
  std::vector<Aspect> aspects;
  void update(Aspect aspect) override { aspects.push_back(aspect); }
};

// A selection of -1 means that nothing is selected.
ControlDesign list(std::vector<std::string> items, int selection = -1) {
  return {.kind = ControlKind::ListBox, .name = "列表框1", .items = std::move(items), .selection = selection};
}

} // namespace

TEST(ControlState, PeerHearsOnlyRealChanges) {
  Control label({.kind = ControlKind::Label, .name = "标签1", .caption = "旧"});
  RecordingPeer peer;
  // Attaching reports nothing by itself: the list is still empty after the two calls below, which
  // repeat the caption from the design and the visibility the label already has.
  label.attach(&peer);
  label.setCaption("旧");
  label.setVisible(true);
  EXPECT_TRUE(peer.aspects.empty()) << "setting the same value again is no change";
  label.setCaption("新");
  label.setEnabled(false);
  label.setRect({1, 2, 3, 4});
  EXPECT_EQ(peer.aspects, (std::vector{Aspect::Caption, Aspect::Enabled, Aspect::Rect}));
}

TEST(ControlState, SliderHoldsItsPositionInRange) {
  Slider slider({.kind = ControlKind::Slider, .name = "滑块条1", .minimum = 0, .maximum = 100, .position = 50});
  slider.setPosition(150);
  EXPECT_EQ(slider.position(), 100);
  slider.setPosition(-3);
  EXPECT_EQ(slider.position(), 0);

  slider.setPosition(80);
  slider.setRange(10, 40);
  EXPECT_EQ(slider.position(), 40) << "a narrower range pulls the position in";
  // The maximum 20 is raised to the minimum 30, which leaves the range 30 to 30 and pulls the
  // position from 40 down to 30.
  slider.setRange(30, 20);
  EXPECT_EQ(slider.maximum(), 30) << "a maximum below the minimum is taken as the minimum";
  EXPECT_EQ(slider.position(), 30);
}

TEST(ControlState, ListSelectsOnlyExistingItems) {
  struct Case {
    int select;
    int expected;
  } cases[] = {{0, 0}, {2, 2}, {3, -1}, {-1, -1}, {-7, -1}};
  for (const auto& c : cases) {
    // Each case starts with item 1 selected, so an invalid index is seen to clear the selection
    // instead of leaving it alone. With three items, 3 is the first index past the end.
    ItemControl control(list({"a", "b", "c"}, 1));
    control.select(c.select);
    EXPECT_EQ(control.selection(), c.expected) << "select(" << c.select << ")";
  }
}

TEST(ControlState, ShrinkingTheItemsDropsASelectionPastTheEnd) {
  ItemControl control(list({"a", "b", "c"}, 2));
  // The selection is kept by index, not by text: 2 meant "c" and now means "z".
  control.setItems({"x", "y", "z", "w"});
  EXPECT_EQ(control.selection(), 2) << "a selection that still exists stays";
  // Index 2 no longer exists. The selection is dropped to -1 and not moved to the remaining item.
  control.setItems({"x"});
  EXPECT_EQ(control.selection(), -1);
  control.select(0);
  control.clear();
  EXPECT_EQ(control.count(), 0);
  EXPECT_EQ(control.selection(), -1);
}

TEST(ControlState, PeerNeverSeesNewItemsWithASelectionPastTheirEnd) {
  // A peer refreshing its items selects the model's selection at once; a stale index there is
  // what made the real list box assert when digit dictation emptied the command list.
  struct SelectingPeer : Peer {
    ItemControl* list = nullptr;
    std::vector<int> selectionsAtItems;
    void update(Aspect aspect) override {
      // Read during the notification, because a check after the call would also pass if the
      // control corrected its selection too late.
      if (aspect == Aspect::Items) selectionsAtItems.push_back(list->selection());
    }
  };
  ItemControl control(list({"a", "b", "c"}, 2));
  SelectingPeer peer;
  peer.list = &control;
  control.attach(&peer);
  control.clear();
  control.setItems({"x", "y"});
  // One entry from clear() and one from setItems(): each reported its items once, with the old
  // selection 2 already gone.
  EXPECT_EQ(peer.selectionsAtItems, (std::vector{-1, -1}));

  ReportList report({.kind = ControlKind::ReportList, .name = "超级列表框1"});
  report.setRows({{"a"}, {"b"}});
  report.select(1);
  struct RowsPeer : Peer {
    ReportList* report = nullptr;
    // Starts at -2 so that a peer that was not told of the rows differs from one that saw -1.
    int selectionAtItems = -2;
    void update(Aspect aspect) override {
      if (aspect == Aspect::Items) selectionAtItems = report->selection();
    }
  } rowsPeer;
  rowsPeer.report = &report;
  report.attach(&rowsPeer);
  report.setRows({});
  EXPECT_EQ(rowsPeer.selectionAtItems, -1);
}

TEST(ControlState, ItemDataFollowsItsItem) {
  // The design gives a number for "A" only. The item added next must still get its 13 at index 2,
  // not in the gap at index 1.
  ItemControl combo({.kind = ControlKind::ComboBox, .name = "组合框1", .items = {"A", "B"}, .itemData = {65}});
  combo.addItem("回车", 13);
  EXPECT_EQ(combo.itemData(0), 65);
  EXPECT_EQ(combo.itemData(1), 0) << "an item added without a number counts 0";
  EXPECT_EQ(combo.itemData(2), 13);
  EXPECT_EQ(combo.itemData(3), 0) << "past the end";
  EXPECT_EQ(combo.item(2), "回车");
}

TEST(ControlState, ReportListSelectionFollowsItsRows) {
  // In a report list the design's items are the column headings. Rows come from setRows(), so two
  // headings still leave nothing to select.
  ReportList report({.kind = ControlKind::ReportList, .name = "超级列表框1", .items = {"命令", "类型"}});
  report.select(0);
  EXPECT_EQ(report.selection(), -1) << "no rows, nothing to select";
  report.setRows({{"打开", "0"}, {"关闭", "1"}});
  report.select(1);
  EXPECT_EQ(report.selection(), 1);
  // One row is left, so the selected index 1 is past the end. The headings are not touched by a
  // change of rows.
  report.setRows({{"打开", "0"}});
  EXPECT_EQ(report.selection(), -1);
  EXPECT_EQ(report.columns(), (std::vector<std::string>{"命令", "类型"}));
}

TEST(ControlState, CheckBoxClickFlipsAndRaisesClicked) {
  CheckBox box({.kind = ControlKind::CheckBox, .name = "选择框1", .checked = true});
  std::vector<bool> seen;
  // The box flips before it raises Clicked: from checked, the first click shows false to the
  // handler and the second true.
  box.on(Event::Clicked, [&] { seen.push_back(box.isChecked()); });
  box.userClick();
  box.userClick();
  EXPECT_EQ(seen, (std::vector{false, true})) << "the handler sees the state after the click";
}

TEST(ControlState, StatusPanesKeepTextAndTooltip) {
  StatusBar bar({.kind = ControlKind::StatusBar, .name = "状态条1", .panes = {{100, "a", ""}, {90, "b", "提示"}}});
  bar.setPaneText(1, "状态:正在控制");
  // There are panes 0 and 1. A text for pane 5 is dropped and adds no pane, so the count below is
  // still 2.
  bar.setPaneText(5, "ignored");
  bar.setPaneTooltip(0, "第一格");
  EXPECT_EQ(bar.paneText(1), "状态:正在控制");
  EXPECT_EQ(bar.paneTooltip(0), "第一格");
  EXPECT_EQ(bar.paneTooltip(1), "提示");
  EXPECT_EQ(bar.paneCount(), 2);
}

TEST(ControlState, TimerStopsAtZeroOrBelow) {
  Timer timer({.kind = ControlKind::Timer, .name = "时钟1", .interval = 100});
  EXPECT_TRUE(timer.isRunning());
  // A negative interval is stored as 0, and an interval of 0 is what stops the timer.
  timer.setInterval(-5);
  EXPECT_EQ(timer.interval(), 0);
  EXPECT_FALSE(timer.isRunning());
}
