/*
 * Feeds a detector press times and checks the gaps: 300 completes a double click, 500 starts over,
 * and 400, the limit itself, completes one.
 */
#include "ui/wx/double_click.h"

#include <gtest/gtest.h>

using ui::wx::DoubleClickDetector;

TEST(TrayDoubleClick, SecondPressWithinTheIntervalCompletesIt) {
  DoubleClickDetector clicks(400);
  EXPECT_FALSE(clicks.press(1000));
  EXPECT_TRUE(clicks.press(1300));
  EXPECT_FALSE(clicks.press(1500)) << "a third press starts over";
  EXPECT_FALSE(clicks.press(2000)) << "too late: a new first press";
  EXPECT_TRUE(clicks.press(2400)) << "exactly at the limit still counts";
}
