/*
 * Drives the shutdown window through a simulated evening, with fakes standing in for the toolkit,
 * registry, desktop, power control and clock. A test first puts its settings into the fakes, then
 * starts the program, which reads them. From there time moves when the test moves it: the fake
 * clock gains a second and the window's timer is ticked. Results are read back from widgets found
 * by name, the tray tooltip, the message boxes and the recorded power requests. The fakes outlive
 * a restart of the program, so tests that start it in a loop clear the requests between rounds.
 */
#include "quenwick/shutdown_window.h"

#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_desktop.h"
#include "platform/fake/fake_power.h"
#include "platform/fake/fake_registry.h"
#include "tests/quenwick/time_zone.h"
#include "ui/fake/fake_toolkit.h"

#include <gtest/gtest.h>

using namespace quenwick;
using platform::PowerAction;

namespace {

class QuenwickTest : public ::testing::Test {
protected:
  // The zone is set for the whole process before a test converts a local time, so the summer time
  // cases give the same moments on any machine.
  QuenwickTest() { testing_support::useCentralEuropeanTime(); }

  // Takes text rather than numbers so that tests can also store values that are not valid times.
  void storeTime(const std::string& hour, const std::string& minute, const std::string& second) {
    registry.writeText("Quenwick", "时", hour);
    registry.writeText("Quenwick", "分", minute);
    registry.writeText("Quenwick", "秒", second);
  }
  void startAt(const DateTime& now) {
    // The clock must be set before the window is built and started, since the year limits and the
    // armed date come from the current day.
    clock.time = momentOf(now);
    // On a restart the new window is built before the assignment destroys the old one, so for a
    // moment both exist on the same toolkit.
    program = std::make_unique<ShutdownWindow>(toolkit, ShutdownServices{registry, desktop, power, clock},
                                               "/opt/关 机/Quenwick");
    program->start();
  }
  ui::Window& window() { return program->window(); }
  ui::SpinBox& spin(const char* name) { return window().get<ui::SpinBox>(name); }
  std::string caption(const char* name) { return window().get(name).caption(); }
  void tick() { window().get<ui::Timer>("时钟1").tick(); }
  // The clock moves on a second at a time, with a tick each second.
  void runSeconds(int seconds) {
    for (int i = 0; i < seconds; ++i) {
      // The clock moves before the tick, so the timer handler sees the new second: started at
      // 9:05:07, one round shows 9:05:08.
      ++clock.time;
      tick();
    }
  }
  // The tick at the target second itself is included: from 21:59:50 to 21:59:59 there are nine. A
  // target that is already past runs nothing.
  void runTo(const DateTime& time) { runSeconds(static_cast<int>(momentOf(time) - clock.time)); }
  // Gives an empty text when no box was shown, because calling back() on an empty list is
  // undefined.
  std::string lastMessage() {
    return toolkit.dialogs().messageBoxes.empty() ? "" : toolkit.dialogs().messageBoxes.back().text;
  }

  ui::FakeToolkit toolkit;
  platform::FakeRegistry registry;
  platform::FakeDesktop desktop;
  platform::FakePower power;
  platform::FakeClock clock;
  // Declared after the fakes so that it is destroyed first, while the objects handed to it still
  // exist.
  std::unique_ptr<ShutdownWindow> program;
};

} // namespace

TEST_F(QuenwickTest, StartsInTheTrayArmedForTodayAtTheStoredTime) {
  storeTime("22", "30", "0");
  // The entry's path differs from the path the program is started with, and the box is still
  // expected to be checked.
  desktop.autostart["Quenwick"] = {"/opt/q/Quenwick", "想关就关,方便实用"};
  startAt({2026, 12, 13, 9, 5, 7});
  EXPECT_EQ(window().caption(), "Quenwick");
  EXPECT_FALSE(window().isVisible());
  EXPECT_TRUE(toolkit.trayIcon().isShown());
  // A zero second is left out of the tooltip, so 22:30:00 ends at the minutes.
  EXPECT_EQ(toolkit.trayIcon().tooltip(), "自动关机时间:\r\n2026年12月13日22时30分");
  EXPECT_EQ(window().menuItem("显示窗口").caption(), "显示窗口");
  EXPECT_EQ(spin("编辑框6").value(), 2026);
  EXPECT_EQ(spin("编辑框6").minimum(), 2026) << "the year field starts at this year";
  EXPECT_EQ(spin("编辑框5").value(), 12);
  EXPECT_EQ(spin("编辑框4").value(), 13);
  EXPECT_EQ(spin("编辑框3").value(), 22);
  EXPECT_EQ(spin("编辑框2").value(), 30);
  EXPECT_EQ(spin("编辑框1").value(), 0);
  EXPECT_TRUE(window().get<ui::CheckBox>("选择框1").isChecked());
  EXPECT_EQ(window().get<ui::Timer>("时钟1").interval(), 1000);

  // The label with the current time is checked after a tick, as the timer is what refreshes it.
  runSeconds(1);
  EXPECT_EQ(caption("标签1"), "现在时间:2026年12月13日9时5分8秒  星期日");
  EXPECT_TRUE(toolkit.dialogs().messageBoxes.empty());
}

TEST_F(QuenwickTest, WithoutATrayTheWindowShowsAtStart) {
  // Has to be set before the start, which is when the program decides whether to show its window.
  toolkit.trayAvailable = false;
  startAt({2026, 12, 13, 9, 0, 0});
  EXPECT_TRUE(window().isVisible());
  // The menu caption names what choosing it would do, so a visible window offers to hide.
  EXPECT_EQ(window().menuItem("显示窗口").caption(), "隐藏窗口");
  // Its close box then ends the program rather than hiding it out of reach.
  toolkit.pressCloseBox(window());
  EXPECT_EQ(toolkit.exitCode(), 0);
  EXPECT_FALSE(toolkit.trayIcon().isShown());
}

TEST_F(QuenwickTest, StoredTimesThatAreNotTimesOfDayReadAsZero) {
  // The hours tried include one past 23, a negative one, letters, full-width digits and a number
  // far too long for an integer. Minute and second are both 60, one past their highest value.
  for (const std::string& bad : std::vector<std::string>{"25", "-1", "abc", "１２", std::string(10000, '7'), ""}) {
    // Cuts the 10,000-digit value to a readable length in failure output.
    SCOPED_TRACE(bad.substr(0, 10));
    storeTime(bad, "60", "60");
    startAt({2026, 12, 13, 9, 0, 0});
    EXPECT_EQ(spin("编辑框3").value(), 0);
    EXPECT_EQ(spin("编辑框2").value(), 0);
    EXPECT_EQ(spin("编辑框1").value(), 0);
    // With hour, minute and second all zero the tooltip shows the date alone.
    EXPECT_EQ(toolkit.trayIcon().tooltip(), "自动关机时间:\r\n2026年12月13日");
    // Two minutes is longer than the countdown, so one wrongly begun at the start would have ended
    // in a request by now.
    runSeconds(120);
    EXPECT_TRUE(power.requests.empty()) << "midnight has passed already";
  }
  // Surrounding spaces and a leading zero are accepted: " 05 " reads as 5.
  storeTime(" 05 ", "07", "9");
  startAt({2026, 12, 13, 9, 0, 0});
  EXPECT_EQ(toolkit.trayIcon().tooltip(), "自动关机时间:\r\n2026年12月13日5时7分9秒");
}

TEST_F(QuenwickTest, CountsDownSixtySecondsThenShutsDownOnce) {
  storeTime("22", "0", "0");
  startAt({2026, 12, 13, 21, 59, 50});
  runTo({2026, 12, 13, 21, 59, 59});
  EXPECT_FALSE(window().isVisible());
  // This tick reaches 22:00:00, which opens the window and shows the full 60. The request follows
  // 60 ticks later, at 22:01:00.
  runSeconds(1);
  EXPECT_TRUE(window().isVisible());
  EXPECT_EQ(window().menuItem("显示窗口").caption(), "隐藏窗口");
  EXPECT_TRUE(window().get("取消").isEnabled());
  EXPECT_EQ(caption("按钮1"), "关机(60)");
  for (int left = 59; left >= 1; --left) {
    runSeconds(1);
    ASSERT_EQ(caption("按钮1"), "关机(" + std::to_string(left) + ")");
    ASSERT_TRUE(power.requests.empty());
  }
  runSeconds(1);
  EXPECT_EQ(power.requests, std::vector<PowerAction>{PowerAction::ShutDown});
  // An hour of further ticks shows that the armed time is used up by its one request.
  runSeconds(3600);
  EXPECT_EQ(power.requests.size(), 1u);
}

TEST_F(QuenwickTest, EveryButtonAtEveryStepOfTheCountdown) {
  struct Action {
    const char* name;
    bool shutsDownNow;
    std::function<void(ui::Window&)> act;
  };
  const std::vector<Action> actions = {
      {"取消", false, [](ui::Window& w) { w.get("取消").click(); }},
      {"menu 取消关机", false, [](ui::Window& w) { w.menuItem("取消关机").choose(); }},
      {"按钮1", true, [](ui::Window& w) { w.get("按钮1").click(); }},
      {"menu 恢复关机", true, [](ui::Window& w) { w.menuItem("恢复关机").choose(); }},
  };
  for (const Action& action : actions) {
    // Step 0 acts at 22:00:00 with the full count showing, and step 59 acts at 22:00:59 with one
    // second left.
    for (int step = 0; step < ShutdownWindow::kCountdownSeconds; ++step) {
      SCOPED_TRACE(std::string(action.name) + " at step " + std::to_string(step));
      // The fake power control is shared by all rounds, so requests from the previous one must go
      // first.
      power.requests.clear();
      storeTime("22", "0", "0");
      startAt({2026, 12, 13, 21, 59, 59});
      runSeconds(1 + step);
      action.act(window());
      EXPECT_EQ(power.requests.size(), action.shutsDownNow ? 1u : 0u);
      EXPECT_EQ(caption("按钮1"), "保存设置") << "at once, not a second later";
      // Runs well past the end of the countdown, so one that survived the action would add a
      // request here.
      runSeconds(120);
      EXPECT_EQ(power.requests.size(), action.shutsDownNow ? 1u : 0u);
      if (!action.shutsDownNow) {
        EXPECT_FALSE(window().get("取消").isEnabled());
        EXPECT_EQ(toolkit.trayIcon().tooltip(), "已经取消自动关机!");
      }
    }
  }
}

TEST_F(QuenwickTest, CancelThenSaveAtOnceArmsOnlyTheNewTime) {
  storeTime("22", "0", "0");
  startAt({2026, 12, 13, 21, 59, 59});
  // One second reaches 22:00:00 and four more bring the clock to 22:00:04, with the count at 56.
  runSeconds(5); // counting down
  window().get("取消").click();
  spin("编辑框3").userChange(23);
  // The same button shuts down at once during a countdown. Cancelling has turned it back into the
  // save button, so this click stores the time and arms it.
  window().get("按钮1").click();
  EXPECT_EQ(toolkit.trayIcon().tooltip(), "自动关机时间:\r\n2026年12月13日23时");
  EXPECT_EQ(registry.readText("Quenwick", "时"), "23");
  EXPECT_EQ(registry.readText("Quenwick", "分"), "0");
  // The new countdown began at 23:00:00, so 59 seconds of it have passed and the next tick makes
  // the request.
  runTo({2026, 12, 13, 23, 0, 59});
  EXPECT_TRUE(power.requests.empty()) << "the old countdown is gone, the new one still runs";
  runSeconds(1);
  EXPECT_EQ(power.requests.size(), 1u);
}

TEST_F(QuenwickTest, ARefusedShutdownIsToldAndTheProgramArmsAgain) {
  power.succeeds = false;
  storeTime("22", "0", "0");
  startAt({2026, 12, 13, 21, 59, 59});
  // One second to reach 22:00:00 and 60 of countdown. The fake records the request even though it
  // refuses it.
  runSeconds(61);
  EXPECT_EQ(power.requests.size(), 1u);
  EXPECT_NE(lastMessage().find("拒绝"), std::string::npos);
  EXPECT_EQ(caption("按钮1"), "保存设置");
  // A refused shutdown is not tried again by itself; the count of requests stays at one until a
  // new time is saved.
  runSeconds(120);
  EXPECT_EQ(power.requests.size(), 1u);

  power.succeeds = true;
  // It is now 22:03:00, so 22:05 is still ahead today and its countdown ends at 22:06:00.
  spin("编辑框2").userChange(5);
  window().get("按钮1").click();
  runTo({2026, 12, 13, 22, 6, 0});
  EXPECT_EQ(power.requests.size(), 2u);
}

TEST_F(QuenwickTest, MidnightAndSummerTime) {
  struct Case {
    const char* name;
    DateTime start;
    const char* stored[3];
    DateTime until;
    // A value of -1 asks for exactly one request at whatever moment it comes; a positive value
    // must match to the second.
    std::int64_t expectedRequestAt; // 0: none
  } cases[] = {
      // The date is the one set: a program left running past midnight does not fire the next day.
      {"past midnight", {2026, 12, 13, 23, 0, 0}, {"0", "0", "30"}, {2026, 12, 14, 1, 0, 0}, 0},
      {"at midnight", {2026, 12, 13, 23, 59, 0}, {"23", "59", "30"}, {2026, 12, 14, 0, 5, 0},
       momentOf({2026, 12, 13, 23, 59, 30}) + 60},
      // 02:30 comes twice on 25 October 2026: one shutdown only.
      {"clock falls back", {2026, 10, 25, 1, 0, 0}, {"2", "30", "0"}, {2026, 10, 25, 4, 0, 0}, -1},
      // 02:30 never comes on 29 March 2026: the shutdown comes an hour on, not never.
      {"clock springs forward", {2026, 3, 29, 1, 0, 0}, {"2", "30", "0"}, {2026, 3, 29, 4, 0, 0},
       momentOf({2026, 3, 29, 3, 31, 0})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    power.requests.clear();
    storeTime(c.stored[0], c.stored[1], c.stored[2]);
    startAt(c.start);
    std::int64_t requestAt = 0;
    // The loop counts elapsed seconds, not wall-clock ones: from 1:00 to 4:00 is four hours when
    // the clock falls back and two when it springs forward.
    while (clock.time < momentOf(c.until)) {
      runSeconds(1);
      // Keeps the moment of the first request, with zero meaning that none has come yet.
      if (!power.requests.empty() && requestAt == 0) requestAt = clock.time;
    }
    EXPECT_LE(power.requests.size(), 1u);
    if (c.expectedRequestAt >= 0) EXPECT_EQ(requestAt, c.expectedRequestAt);
    else EXPECT_EQ(power.requests.size(), 1u);
  }
}

TEST_F(QuenwickTest, DayRangeFollowsMonthAndYear) {
  startAt({2026, 1, 30, 9, 0, 0});
  EXPECT_EQ(spin("编辑框4").maximum(), 31);
  // January 30 has no counterpart in February 2026, so the day is pulled down to the new maximum
  // of 28.
  spin("编辑框5").userChange(2);
  EXPECT_EQ(spin("编辑框4").maximum(), 28);
  EXPECT_EQ(spin("编辑框4").value(), 28);
  spin("编辑框6").userChange(2028);
  EXPECT_EQ(spin("编辑框4").maximum(), 29);
  spin("编辑框4").userChange(29);
  // April allows 30 days, so the 29 already chosen is kept and just the limit changes.
  spin("编辑框5").userChange(4);
  EXPECT_EQ(spin("编辑框4").value(), 29);
  EXPECT_EQ(spin("编辑框4").maximum(), 30);
  spin("编辑框6").userChange(2000); // below this year
  EXPECT_EQ(spin("编辑框6").value(), 2026);
}

TEST_F(QuenwickTest, StartWithSessionCheckBox) {
  startAt({2026, 12, 13, 9, 0, 0});
  auto& box = window().get<ui::CheckBox>("选择框1");
  box.userClick();
  EXPECT_EQ(desktop.autostart["Quenwick"], (platform::FakeDesktop::Entry{"/opt/关 机/Quenwick", "想关就关,方便实用"}));
  EXPECT_EQ(lastMessage(), "下次开机时将随机启动!");
  EXPECT_EQ(toolkit.dialogs().messageBoxes.back().title, "信息：");
  EXPECT_EQ(toolkit.dialogs().messageBoxes.back().flags, ui::kOk);
  box.userClick();
  EXPECT_FALSE(desktop.autostart.contains("Quenwick"));
  EXPECT_EQ(lastMessage(), "已经取消随机启动!");
  box.userClick();
  EXPECT_EQ(lastMessage(), "下次开机时将随机启动!");
  // From here the desktop refuses changes. The message reports the failure, while the box keeps
  // the state the click gave it.
  desktop.succeeds = false;
  box.userClick();
  EXPECT_EQ(lastMessage(), "取消随机启动失败!");
  EXPECT_FALSE(box.isChecked());
  box.userClick();
  EXPECT_EQ(lastMessage(), "随机启动失败!");
  EXPECT_TRUE(box.isChecked());
}

TEST_F(QuenwickTest, TheWindowFromTrayMenuAndASecondStart) {
  startAt({2026, 12, 13, 9, 0, 0});
  toolkit.trayIcon().raise(ui::Event::RightUp);
  ASSERT_EQ(toolkit.poppedUp.size(), 1u);
  // Compares addresses: the popup must be the window's own menu, not another with the same
  // entries.
  EXPECT_EQ(toolkit.poppedUp[0].menu, &window().menuItem("控制"));
  auto& showHide = window().menuItem("显示窗口");
  showHide.choose();
  EXPECT_TRUE(window().isVisible());
  EXPECT_EQ(showHide.caption(), "隐藏窗口");
  showHide.choose();
  EXPECT_FALSE(window().isVisible());
  EXPECT_EQ(showHide.caption(), "显示窗口");

  toolkit.trayIcon().raise(ui::Event::DoubleClicked);
  EXPECT_TRUE(window().isVisible());
  toolkit.pressCloseBox(window()); // with a tray: back into it
  EXPECT_FALSE(window().isVisible());
  EXPECT_FALSE(toolkit.exitCode());

  // Brings back the window that the close box had just hidden, and the menu caption follows.
  program->comeForward();
  EXPECT_TRUE(window().isVisible());
  EXPECT_EQ(showHide.caption(), "隐藏窗口");

  window().menuItem("退出程序").choose();
  EXPECT_EQ(toolkit.exitCode(), 0);
  EXPECT_FALSE(toolkit.trayIcon().isShown());
}

TEST_F(QuenwickTest, ASaveThatCannotBeStoredStillArms) {
  startAt({2026, 12, 13, 9, 0, 0});
  // Set after the start, so it is the save that meets the failing registry.
  registry.succeeds = false;
  spin("编辑框3").userChange(9);
  spin("编辑框2").userChange(1);
  window().get("按钮1").click();
  EXPECT_NE(lastMessage().find("没有存下来"), std::string::npos);
  // The time armed is 9:01:00, as the second was never set, and its countdown ends exactly at
  // 9:02:00.
  runTo({2026, 12, 13, 9, 2, 0});
  EXPECT_EQ(power.requests.size(), 1u);
}
