/*
 * Pins how text in the settings file turns into typed values and back. Each test puts a
 * SettingsFile on its own temporary folder, stores through the typed write or the raw writeText,
 * and reads back through the matching pair. The raw text shows what was stored, the typed read how
 * it is interpreted, and the file on disk carries the state between calls.
 */
#include "orvanta/settings/settings_file.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using orvanta::SettingsFile;
namespace settings = orvanta::settings;

TEST(SettingsFile, NoFileMeansEmptyZeroAndFalse) {
  testing_support::TempFolder folder;
  SettingsFile settings(folder.path());
  EXPECT_EQ(settings.read(settings::customMenuCaption(1)), "");
  EXPECT_EQ(settings.read(settings::kWindowLeft), 0);
  EXPECT_EQ(settings.read(settings::kDigitRangeStep), 0);
  EXPECT_FALSE(settings.read(settings::kAutoControl));
  EXPECT_EQ(settings.problem(), "");
  EXPECT_FALSE(std::filesystem::exists(folder / "参数.ini"));
}

TEST(SettingsFile, OnlyTheWordTrueIsTrue) {
  testing_support::TempFolder folder;
  SettingsFile settings(folder.path());
  // Even 真的, which begins with the accepted word 真, must read as false, so the whole text has to
  // match.
  for (const char* word : {"假", "", "true", "1", "真的"}) {
    settings.writeText(settings::kAutoControl, word);
    EXPECT_FALSE(settings.read(settings::kAutoControl)) << word;
  }
  settings.write(settings::kAutoControl, true);
  EXPECT_EQ(settings.readText(settings::kAutoControl), "真");
  EXPECT_TRUE(settings.read(settings::kAutoControl));
}

TEST(SettingsFile, NumbersRoundTripAndTheFileIsReadAtEachUse) {
  testing_support::TempFolder folder;
  SettingsFile settings(folder.path());
  settings.write(settings::kSpeechRate, -10);
  settings.write(settings::kSpeechVolume, 100);
  settings.write(settings::kDigitRangeStep, 0.5);
  EXPECT_EQ(settings.readText(settings::kSpeechRate), "-10");
  EXPECT_EQ(settings.read(settings::kSpeechVolume), 100);
  EXPECT_EQ(settings.read(settings::kDigitRangeStep), 0.5);

  // The file goes away behind the object's back: the volume that read as 100 above now reads as 0.
  std::filesystem::remove(folder / "参数.ini");
  EXPECT_EQ(settings.read(settings::kSpeechVolume), 0) << "nothing is cached";
}

TEST(SettingsFile, AMissingOrEmptySettingReadsAsItsFallback) {
  testing_support::TempFolder folder;
  SettingsFile settings(folder.path());
  const orvanta::Setting<int> withFallback{"测试", "数目", 7};
  const orvanta::Setting<bool> onByDefault{"测试", "开关", true};
  EXPECT_EQ(settings.read(withFallback), 7);
  EXPECT_TRUE(settings.read(onByDefault));
  settings.writeText(withFallback, "");
  EXPECT_EQ(settings.read(withFallback), 7);
  // A stored 0 or false is a real value and wins over the fallback; the empty text above counts as
  // missing and gives 7.
  settings.write(withFallback, 0);
  settings.write(onByDefault, false);
  EXPECT_EQ(settings.read(withFallback), 0);
  EXPECT_FALSE(settings.read(onByDefault));
}
