#include "orvanta/settings/settings_file.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using orvanta::SettingsFile;

TEST(SettingsFile, NoFileMeansEmptyZeroAndFalse) {
  testing_support::TempFolder folder;
  SettingsFile settings(folder.path());
  EXPECT_EQ(settings.readSetting("1", "菜单"), "");
  EXPECT_EQ(settings.readInt("主窗口", "左边"), 0);
  EXPECT_EQ(settings.readNumber("数字范围", "递增"), 0);
  EXPECT_FALSE(settings.readFlag("设置", "自动控制"));
  EXPECT_EQ(settings.problem(), "");
  EXPECT_FALSE(std::filesystem::exists(folder / "参数.ini"));
}

TEST(SettingsFile, OnlyTheWordTrueIsTrue) {
  testing_support::TempFolder folder;
  SettingsFile settings(folder.path());
  for (const char* word : {"假", "", "true", "1", "真的"}) {
    settings.writeSetting("设置", "自动控制", word);
    EXPECT_FALSE(settings.readFlag("设置", "自动控制")) << word;
  }
  settings.writeFlag("设置", "自动控制", true);
  EXPECT_EQ(settings.readSetting("设置", "自动控制"), "真");
  EXPECT_TRUE(settings.readFlag("设置", "自动控制"));
}

TEST(SettingsFile, NumbersRoundTripAndTheFileIsReadAtEachUse) {
  testing_support::TempFolder folder;
  SettingsFile settings(folder.path());
  settings.writeNumber("语音朗读", "语速", -10);
  settings.writeNumber("语音朗读", "音量", 100);
  settings.writeNumber("数字范围", "递增", 0.5);
  EXPECT_EQ(settings.readSetting("语音朗读", "语速"), "-10");
  EXPECT_EQ(settings.readInt("语音朗读", "音量"), 100);
  EXPECT_EQ(settings.readNumber("数字范围", "递增"), 0.5);

  std::filesystem::remove(folder / "参数.ini");
  EXPECT_EQ(settings.readInt("语音朗读", "音量"), 0) << "nothing is cached";
}
