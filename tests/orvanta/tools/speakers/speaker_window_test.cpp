// The speaker profiles window over fake profiles: use, delete, new, backup and restore, and the
// messages for what cannot be done.

#include "orvanta/tools/speakers/speaker_window.h"
#include "speech/fake/fake_speaker_profiles.h"
#include "tests/support/temp_folder.h"
#include "ui/fake/fake_toolkit.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

class SpeakerWindowTest : public testing::Test {
protected:
  SpeakerWindowTest() {
    profiles.profiles = {"小明", "默认用户"};
    window.open();
  }
  ui::Window& shown() { return *toolkit.findWindow("speaker window"); }
  ui::ListBox& list() { return shown().get<ui::ListBox>("列表框1"); }
  void click(const char* button) { shown().get(button).raise(ui::Event::Clicked); }
  void selectName(const std::string& name) {
    for (int line = 0; line < list().count(); ++line)
      if (list().item(line).starts_with(name)) list().select(line);
  }
  std::string lastMessage() {
    const auto& boxes = toolkit.dialogs().messageBoxes;
    return boxes.empty() ? "" : boxes.back().text;
  }

  testing_support::TempFolder folder;
  ui::FakeToolkit toolkit;
  speech::FakeSpeakerProfiles profiles;
  int changes = 0;
  SpeakerWindow window{toolkit, profiles, [this] { ++changes; }};
};

TEST_F(SpeakerWindowTest, ListsTheProfilesWithTheChosenOneMarkedAndSelected) {
  EXPECT_EQ(list().items(), (std::vector<std::string>{"小明", "默认用户（正在使用）"}));
  EXPECT_EQ(list().selection(), 1);
  window.open();
  EXPECT_EQ(toolkit.windows().size(), 1u) << "a second open brings back the same window";
}

TEST_F(SpeakerWindowTest, UsingAProfileChoosesItAndTellsTheRecognizer) {
  selectName("小明");
  click("使用按钮");
  EXPECT_EQ(profiles.chosenName, "小明");
  EXPECT_EQ(list().items(), (std::vector<std::string>{"小明（正在使用）", "默认用户"}));
  EXPECT_EQ(changes, 1);
  click("使用按钮");
  EXPECT_EQ(changes, 1) << "the chosen one again changes nothing";
}

TEST_F(SpeakerWindowTest, DeletingAsksAndKeepsTheProfileInUse) {
  selectName("小明");
  toolkit.dialogs().answers = {ui::kAnswerNo};
  click("删除按钮");
  EXPECT_TRUE(profiles.profiles.contains("小明"));
  click("删除按钮");
  EXPECT_FALSE(profiles.profiles.contains("小明"));

  selectName("默认用户");
  click("删除按钮");
  EXPECT_TRUE(profiles.profiles.contains("默认用户"));
  EXPECT_NE(lastMessage().find("正在使用，不能删除"), std::string::npos) << lastMessage();
}

TEST_F(SpeakerWindowTest, NewProfilesNeedAUsableUnusedName) {
  auto& nameBox = shown().get<ui::EditBox>("编辑框1");
  for (const char* bad : {"", "../etc", "a/b", ".hidden"}) {
    nameBox.setText(bad);
    click("新建按钮");
    EXPECT_NE(lastMessage().find("用户名不能为空"), std::string::npos) << bad;
  }
  nameBox.setText("小明");
  click("新建按钮");
  EXPECT_NE(lastMessage().find("已经有名为“小明”的用户"), std::string::npos);
  EXPECT_EQ(nameBox.text(), "小明") << "the name stays for the user to change";
  nameBox.setText("小红");
  click("新建按钮");
  EXPECT_EQ(list().count(), 3);
  EXPECT_EQ(nameBox.text(), "");
}

TEST_F(SpeakerWindowTest, BackupAndRestoreGoThroughFilesTheUserChooses) {
  const std::string file = (folder / "备份.speakers").string();
  toolkit.dialogs().fileAnswers = {file};
  click("备份按钮");
  EXPECT_NE(lastMessage().find(file), std::string::npos);

  profiles.profiles.erase("小明");
  toolkit.dialogs().fileAnswers = {file};
  click("恢复按钮");
  EXPECT_TRUE(profiles.profiles.contains("小明"));
  EXPECT_EQ(changes, 1);

  toolkit.dialogs().fileAnswers = {(folder / "missing").string()};
  click("恢复按钮");
  EXPECT_NE(lastMessage().find("不是语音用户的备份"), std::string::npos);
  EXPECT_EQ(changes, 1);
}

} // namespace
} // namespace orvanta

#include "tests/orvanta/voice_fixture.h"

namespace {

class SpeakerMenuTest : public testing_support::VoiceTest {};

TEST_F(SpeakerMenuTest, BothMenuItemsOpenTheWindowAndAChoiceReachesTheRunningRecognizer) {
  start();
  window().menuItem("选择用户").choose();
  window().menuItem("训练备份").choose();
  ASSERT_EQ(toolkit.windows().size(), 2u) << "the main window and one speaker window";
  startControl();
  const int starts = recognizer.starts;
  speakers.profiles.insert("小明");
  ui::Window& profiles = *toolkit.findWindow("speaker window");
  profiles.close();
  window().menuItem("选择用户").choose();
  ui::Window& reopened = *toolkit.findWindow("speaker window");
  reopened.get<ui::ListBox>("列表框1").select(0);
  reopened.get("使用按钮").raise(ui::Event::Clicked);
  EXPECT_EQ(speakers.chosenName, "小明");
  EXPECT_EQ(recognizer.starts, starts + 1);
  EXPECT_TRUE(recognizer.listening);
  EXPECT_EQ(statePane(), "状态:正在控制");
}

} // namespace
