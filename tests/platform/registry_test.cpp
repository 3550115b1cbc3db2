/*
 * Writes typed values to a registry kept in an ini file inside a temporary folder and reads them
 * back, through the same object or through a second one opened on the same file. A read is
 * addressed by key path, value name and type, and gives nullopt when one of them does not match,
 * never a default or a converted value.
 */
#include "platform/linux/linux_registry.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

using platform::LinuxRegistry;
using testing_support::TempFolder;

class RegistryTest : public ::testing::Test {
protected:
  // Declared first because members are built in this order: the file path comes from the folder,
  // and the registry from the file path.
  TempFolder folder;
  std::filesystem::path file = folder / "config/orvanta/registry.ini";
  LinuxRegistry registry{file};
};

TEST_F(RegistryTest, ValuesSurviveInTheFileWithTheirType) {
  ASSERT_TRUE(registry.writeDword("Orvanta\\Lumetra", "语速", 10));
  ASSERT_TRUE(registry.writeDword("Orvanta\\Lumetra", "语音库", 0xFFFFFFFFu)); // -1: no voice
  ASSERT_TRUE(registry.writeDword("Orvanta\\Lumetra", "音量", 0));
  ASSERT_TRUE(registry.writeText("Quenwick", "时", "23"));
  ASSERT_TRUE(registry.writeText("Quenwick", "分", "中文 = 值"));
  ASSERT_TRUE(registry.writeText("Quenwick", "秒", ""));

  // The first object is still alive here, so each write must have reached the file by the time it
  // returned.
  LinuxRegistry reopened(file);
  EXPECT_EQ(reopened.readDword("Orvanta\\Lumetra", "语速"), 10u);
  EXPECT_EQ(reopened.readDword("Orvanta\\Lumetra", "语音库"), 0xFFFFFFFFu);
  EXPECT_EQ(reopened.readDword("Orvanta\\Lumetra", "音量"), 0u);
  EXPECT_EQ(reopened.readText("Quenwick", "时"), "23");
  EXPECT_EQ(reopened.readText("Quenwick", "分"), "中文 = 值");
  EXPECT_EQ(reopened.readText("Quenwick", "秒"), "");
}

TEST_F(RegistryTest, MissingValuesAndOtherTypesReadAsNothing) {
  ASSERT_TRUE(registry.writeDword("Orvanta\\Lumetra", "音量", 100));
  ASSERT_TRUE(registry.writeText("Quenwick", "时", "7"));

  EXPECT_EQ(registry.readDword("Orvanta\\Lumetra", "语速"), std::nullopt);
  // The name exists one key further down; a read does not search subkeys.
  EXPECT_EQ(registry.readDword("Orvanta", "音量"), std::nullopt);
  EXPECT_EQ(registry.readText("Orvanta\\Lumetra", "音量"), std::nullopt);
  EXPECT_EQ(registry.readDword("Quenwick", "时"), std::nullopt);
}

TEST_F(RegistryTest, RewritingReplacesValueAndType) {
  ASSERT_TRUE(registry.writeText("Quenwick", "时", "7"));
  ASSERT_TRUE(registry.writeDword("Quenwick", "时", 8));
  EXPECT_EQ(registry.readDword("Quenwick", "时"), 8u);
  EXPECT_EQ(registry.readText("Quenwick", "时"), std::nullopt);
}

TEST_F(RegistryTest, KeyPathsIgnoreCaseAsWindowsDoes) {
  ASSERT_TRUE(registry.writeDword("Orvanta\\Lumetra", "Rate", 3));
  EXPECT_EQ(registry.readDword("ORVANTA\\lumetra", "rate"), 3u);
}

} // namespace
