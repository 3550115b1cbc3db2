/*
 * Checks the numbers made from a start, an end and a step, first by calling dictationNumbers()
 * directly and then through the main window's check box. Ticking the box opens the range window,
 * stores what is confirmed there, closes the command library and replaces the command list by the
 * numbers; clearing it brings the commands back. The range window runs inside the click, so its
 * handler has to be in toolkit.onModal before tick() is called.
 */
#include "orvanta/commands/digit_dictation.h"

#include "tests/orvanta/voice_fixture.h"

using orvanta::dictationNumbers;
using testing_support::VoiceTest;

TEST(DictationNumbers, Ranges) {
  using Numbers = std::vector<std::string>;
  // A refusal comes back as the variant's string, on which std::get throws, so a range refused by
  // mistake fails the test instead of looking like an empty list.
  auto numbers = [](double a, double b, double step) { return std::get<Numbers>(dictationNumbers(a, b, step)); };
  EXPECT_EQ(numbers(1, 10, 1), (Numbers{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
  // In doubles 3 * 0.1 is slightly more than 0.3, so a plain comparison would lose the last number
  // and a plain print would show its rounding error.
  EXPECT_EQ(numbers(0, 0.3, 0.1), (Numbers{"0", "0.1", "0.2", "0.3"}));
  EXPECT_EQ(numbers(5, 5, 1), Numbers{"5"});
  EXPECT_EQ(numbers(9, 1, 1), Numbers{"9"}) << "the first number is always there";
  EXPECT_EQ(numbers(-2, 2, 2), (Numbers{"-2", "0", "2"}));
  EXPECT_EQ(numbers(1, 10000, 1).size(), 10000u);
}

TEST(DictationNumbers, RefusesRangesThatNeverEndOrAreTooLarge) {
  // NaN needs its own case: every ordering comparison with it is false, so a test for `step <= 0`
  // alone would let it through.
  for (double step : {0.0, -1.0, std::nan("")})
    EXPECT_TRUE(std::holds_alternative<std::string>(dictationNumbers(1, 10, step))) << step;
  // One more than the 10000 numbers accepted above. The next case has a positive step and does
  // end, but only after about a billion numbers.
  EXPECT_TRUE(std::holds_alternative<std::string>(dictationNumbers(1, 10001, 1)));
  EXPECT_TRUE(std::holds_alternative<std::string>(dictationNumbers(0, 1, 1e-9)));
}

class DigitModeTest : public VoiceTest {
protected:
  void setRange(const char* from, const char* to, const char* step) {
    orvanta::SettingsFile settings(folder.path());
    settings.writeSetting("数字范围", "起点", from);
    settings.writeSetting("数字范围", "终点", to);
    settings.writeSetting("数字范围", "递增", step);
  }
  void tick() { window().get<ui::CheckBox>("专录数字选择框").userClick(); }
  std::vector<std::string> lines() { return window().get<ui::ListBox>("列表框1").items(); }
};

TEST_F(DigitModeTest, TheRangeWindowOrdersAndStoresTheRange) {
  // Stored the wrong way round: the window shows 10 and 1 as they are, and confirming swaps them,
  // so 1 and 10 are what the settings hold afterwards.
  setRange("10", "1", "1");
  start();
  std::vector<std::string> shown;
  toolkit.onModal = [&](ui::Window& w) {
    EXPECT_EQ(w.caption(), "设置范围");
    for (const char* box : {"编辑框1", "编辑框2", "编辑框3"}) shown.push_back(w.get<ui::EditBox>(box).text());
    w.get("按钮1").click();
  };
  tick();
  EXPECT_EQ(shown, (std::vector<std::string>{"10", "1", "1"}));
  orvanta::SettingsFile settings(folder.path());
  EXPECT_EQ(settings.readSetting("数字范围", "起点"), "1");
  EXPECT_EQ(settings.readSetting("数字范围", "终点"), "10");
  EXPECT_EQ(lines().size(), 10u);
  EXPECT_EQ(lines().front(), "1");
  EXPECT_EQ(program->state().phrases.element(10), "10");
  EXPECT_FALSE(program->state().library.isOpen());

  tick(); // off again
  EXPECT_EQ(lines().size(), 99u);
  EXPECT_EQ(lines().front(), "[显示命令列表]");
  EXPECT_TRUE(program->state().library.isOpen());
}

TEST_F(DigitModeTest, ClosingTheWindowKeepsTheStoredRange) {
  setRange("3", "5", "1");
  start();
  toolkit.onModal = [](ui::Window&) {}; // closed without "确定"
  tick();
  // Closing cancels only the change to the range, not the mode: the box stays in effect and the
  // stored 3 to 5 are listed.
  EXPECT_EQ(lines(), (std::vector<std::string>{"3", "4", "5"}));
}

TEST_F(DigitModeTest, ARangeThatNeverEndsIsRefusedAndTheCommandsStay) {
  setRange("1", "10", "0");
  start();
  toolkit.onModal = [](ui::Window&) {};
  tick();
  ASSERT_EQ(toolkit.dialogs().messageBoxes.size(), 1u);
  EXPECT_NE(messageTexts()[0].find("递增值"), std::string::npos);
  // The refusal has to undo the tick as well, or the box would claim a mode that the list and the
  // phrases are not in.
  EXPECT_FALSE(checked("专录数字选择框"));
  EXPECT_EQ(lines().size(), 99u);
  EXPECT_EQ(program->state().phrases.size(), 99);
}
