/*
 * Checks the layout of the range window and what ticking the digit check box does with the range
 * stored in the settings. The tick opens the window modally; its handler in toolkit.onModal reads
 * the boxes and either confirms or just returns, and the main window's list, the phrases and the
 * library are examined afterwards. A range is stored before start(), and the handler is set before
 * tick(), since the click does not return until the window is done.
 */
#include "orvanta/tools/digit_range/digit_range_window_design.h"
#include "tests/orvanta/voice_fixture.h"

using testing_support::VoiceTest;

class DigitModeTest : public VoiceTest {
protected:
  void setRange(const char* from, const char* to, const char* step) {
    orvanta::SettingsFile settings(folder.path());
    settings.writeText(orvanta::settings::kDigitRangeStart, from);
    settings.writeText(orvanta::settings::kDigitRangeEnd, to);
    settings.writeText(orvanta::settings::kDigitRangeStep, step);
  }
  void tick() { window().get<ui::CheckBox>("专录数字选择框").userClick(); }
  std::vector<std::string> lines() { return window().get<ui::ListBox>("列表框1").items(); }
};

TEST(DigitRangeWindowDesign, EveryLabelStandsClearOfTheEditBoxes) {
  const ui::WindowDesign design = orvanta::digitRangeWindowDesign();
  // The comparisons are strict, so rectangles that only touch count as clear: a label from 0 to 50
  // and a box starting at 50 give 50 < 50, which is false.
  auto overlaps = [](const ui::Rect& a, const ui::Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
  };
  std::string labels;
  for (const auto& label : design.controls) {
    if (label.kind != ui::ControlKind::Label) continue;
    labels += label.caption;
    for (const auto& box : design.controls) {
      if (box.kind == ui::ControlKind::EditBox) {
        EXPECT_FALSE(overlaps(label.rect, box.rect)) << label.name << " lies under " << box.name;
      }
    }
  }
  // The captions are collected to prove that the loop met real labels, the one between the two
  // ends of the range among them; a design without labels would pass the overlap checks unseen.
  EXPECT_NE(labels.find("到："), std::string::npos);
}

TEST_F(DigitModeTest, TheRangeWindowOrdersAndStoresTheRange) {
  setRange("10", "1", "1");
  start();
  std::vector<std::string> shown;
  // `shown` is filled before the button is clicked, so it holds the range as stored and not as
  // reordered by the confirmation.
  toolkit.onModal = [&](ui::Window& w) {
    EXPECT_EQ(w.caption(), "设置范围");
    for (const char* box : {"编辑框1", "编辑框2", "编辑框3"}) shown.push_back(w.get<ui::EditBox>(box).text());
    w.get("按钮1").click();
  };
  tick();
  EXPECT_EQ(shown, (std::vector<std::string>{"10", "1", "1"}));
  orvanta::SettingsFile settings(folder.path());
  EXPECT_EQ(settings.readText(orvanta::settings::kDigitRangeStart), "1");
  EXPECT_EQ(settings.readText(orvanta::settings::kDigitRangeEnd), "10");
  EXPECT_EQ(lines().size(), 10u);
  EXPECT_EQ(lines().front(), "1");
  // Phrases are counted from 1 here, so element 10 is the last of the ten numbers.
  EXPECT_EQ(program->state().phrases.element(10), "10");
  EXPECT_FALSE(program->state().library.isOpen());

  // The second click needs no new range: the 99 commands return and the library is open again.
  tick(); // off again
  EXPECT_EQ(lines().size(), 99u);
  EXPECT_EQ(lines().front(), "[显示命令列表]");
  EXPECT_TRUE(program->state().library.isOpen());
}

TEST_F(DigitModeTest, ClosingTheWindowKeepsTheStoredRange) {
  setRange("3", "5", "1");
  start();
  // A handler that does nothing ends the modal loop at once, which amounts to closing the window
  // untouched.
  toolkit.onModal = [](ui::Window&) {}; // closed without "确定"
  tick();
  EXPECT_EQ(lines(), (std::vector<std::string>{"3", "4", "5"}));
}

TEST_F(DigitModeTest, ARangeThatNeverEndsIsRefusedAndTheCommandsStay) {
  setRange("1", "10", "0");
  start();
  toolkit.onModal = [](ui::Window&) {};
  tick();
  ASSERT_EQ(toolkit.dialogs().messageBoxes.size(), 1u);
  EXPECT_NE(messageTexts()[0].find("递增值"), std::string::npos);
  // A step of 0 leaves everything as before the click: the box cleared, and all 99 commands both
  // listed and held as phrases.
  EXPECT_FALSE(checked("专录数字选择框"));
  EXPECT_EQ(lines().size(), 99u);
  EXPECT_EQ(program->state().phrases.size(), 99);
}
