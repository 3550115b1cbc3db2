/*
 * Checks the two option boxes, start with the session and automatic control. bind ticks them from
 * the settings file; a click then stores 真 or 假 and shows a message, and the first box also adds
 * or removes the desktop's autostart entry. The stored word decides the tick, whether or not an
 * entry exists. The last test runs the whole program, to see which executable the entry names.
 */
#include "orvanta/commands/start_options.h"

#include "platform/fake/fake_desktop.h"
#include "tests/orvanta/voice_fixture.h"
#include "ui/fake/fake_dialogs.h"
#include "ui/window.h"

using orvanta::SettingsFile;
using orvanta::StartOptions;
namespace settings = orvanta::settings;

namespace {

// The two check boxes as the command editor shows them.
ui::WindowDesign optionBoxes() {
  ui::WindowDesign w;
  w.controls = {{.kind = ui::ControlKind::CheckBox, .name = "选择框2", .caption = "开机启动"},
                {.kind = ui::ControlKind::CheckBox, .name = "选择框3", .caption = "自动控制"}};
  return w;
}

// Member order matters: `options` is built from the settings file, desktop and dialogs, and the
// two box references point into `boxes`, so each has to come after what it uses.
class StartOptionsTest : public ::testing::Test {
protected:
  // The path has a blank and Chinese characters, so the entry test also shows that they arrive
  // unchanged.
  StartOptionsTest() { options.setProgram("/opt/语音 控制/Orvanta"); }

  void bind() { options.bind(startWithSession, autoControl); }
  std::string lastMessage() {
    // back() needs at least one message, so call this only after a click that shows one.
    const auto& box = dialogs.messageBoxes.back();
    EXPECT_EQ(box.flags, ui::kIconInformation);
    EXPECT_EQ(box.title, "温馨提示:");
    return box.text;
  }

  testing_support::TempFolder folder;
  SettingsFile settingsFile{folder.path()};
  platform::FakeDesktop desktop;
  ui::FakeDialogs dialogs;
  StartOptions options{settingsFile, desktop, dialogs};
  ui::Window boxes{optionBoxes()};
  ui::CheckBox& startWithSession = boxes.get<ui::CheckBox>("选择框2");
  ui::CheckBox& autoControl = boxes.get<ui::CheckBox>("选择框3");
};

} // namespace

TEST_F(StartOptionsTest, BoxesShowTheStoredWordsOnly) {
  struct Case {
    const char* startWord;
    const char* autoWord;
    bool entryExists;
    bool startTicked;
    bool autoTicked;
  } cases[] = {
      {"真", "真", false, true, true}, // an entry removed by hand still shows the box ticked
      {"假", "", true, false, false},  // an entry left behind does not tick it
      {"true", "是", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.startWord) + "/" + c.autoWord);
    settingsFile.writeText(settings::kStartWithSession, c.startWord);
    settingsFile.writeText(settings::kAutoControl, c.autoWord);
    // The desktop is shared by the cases, so an entry from the case before has to go first.
    desktop.autostart.clear();
    if (c.entryExists) desktop.autostart["Orvanta"] = {"/elsewhere/Orvanta", "语音控制"};
    // New boxes start without the ticks of the previous case, so what they show comes from this
    // bind.
    ui::Window w{optionBoxes()};
    options.bind(w.get<ui::CheckBox>("选择框2"), w.get<ui::CheckBox>("选择框3"));
    EXPECT_EQ(w.get<ui::CheckBox>("选择框2").isChecked(), c.startTicked);
    EXPECT_EQ(w.get<ui::CheckBox>("选择框3").isChecked(), c.autoTicked);
  }
  // Ticking a box while binding must not count as a click, which would show a message.
  EXPECT_TRUE(dialogs.messageBoxes.empty());
}

TEST_F(StartOptionsTest, StartWithSessionWritesTheEntryForTheRunningProgram) {
  bind();
  startWithSession.userClick();
  // The first click ticks the box and the second clears it, so one test covers both the adding and
  // the removing of the entry.
  EXPECT_EQ(settingsFile.readText(settings::kStartWithSession), "真");
  ASSERT_TRUE(desktop.autostart.contains("Orvanta"));
  EXPECT_EQ(desktop.autostart["Orvanta"], (platform::FakeDesktop::Entry{"/opt/语音 控制/Orvanta", "语音控制"}));
  EXPECT_EQ(lastMessage(), "下次将随电脑 同时启动!");

  startWithSession.userClick();
  EXPECT_EQ(settingsFile.readText(settings::kStartWithSession), "假");
  EXPECT_FALSE(desktop.autostart.contains("Orvanta"));
  EXPECT_EQ(lastMessage(), "已经取消 开机启动!");
}

TEST_F(StartOptionsTest, AFailedEntryIsReportedAndTheSettingStays) {
  bind();
  // The desktop now refuses to make the entry. The stored word and the tick follow the click all
  // the same; neither is taken back when the entry fails.
  desktop.succeeds = false;
  startWithSession.userClick();
  EXPECT_EQ(lastMessage(), "设置失败!");
  EXPECT_EQ(settingsFile.readText(settings::kStartWithSession), "真");
  EXPECT_TRUE(startWithSession.isChecked());

  // The desktop works again, but the first click never made an entry, so the removal fails for
  // lack of one while the setting still becomes 假.
  desktop.succeeds = true; // nothing to remove
  startWithSession.userClick();
  EXPECT_EQ(lastMessage(), "取消失败!");
  EXPECT_EQ(settingsFile.readText(settings::kStartWithSession), "假");
  EXPECT_FALSE(startWithSession.isChecked());
}

TEST_F(StartOptionsTest, AutoControlIsOnlyStored) {
  bind();
  autoControl.userClick();
  EXPECT_EQ(settingsFile.readText(settings::kAutoControl), "真");
  EXPECT_EQ(lastMessage(), "成功设置 自动控制!");
  autoControl.userClick();
  EXPECT_EQ(settingsFile.readText(settings::kAutoControl), "假");
  EXPECT_EQ(lastMessage(), "已经取消 自动控制!");
  // Neither click touches the autostart entries, which belong to the other box alone.
  EXPECT_TRUE(desktop.autostart.empty());
}

class RunningProgramTest : public testing_support::VoiceTest {};

TEST_F(RunningProgramTest, TheEntryStartsTheExecutableThatRuns) {
  // The process list holds the program's own name, and start must succeed even so.
  fakes.processes.names = {"orvanta-9"};
  program = std::make_unique<orvanta::OrvantaProgram>(
      toolkit, orvanta::SpeechEngines{synth, recognizer, conversationRecognizer, speakers, phraseChecker}, fakes.services(),
      folder.path());
  ASSERT_TRUE(program->start("orvanta-9"));
  // The click handlers are called directly, so no window has to be open.
  program->startOptions().startWithSessionClicked(true);
  ASSERT_TRUE(fakes.desktop.autostart.contains("Orvanta"));
  // The target is built from the program folder and the name passed to start, so a renamed
  // executable is still the one that gets started.
  EXPECT_EQ(fakes.desktop.autostart["Orvanta"].target, folder / "orvanta-9");
  EXPECT_FALSE(recognizer.listening);
  program->startOptions().autoControlClicked(true);
  EXPECT_FALSE(recognizer.listening) << "control starts at the next program start";
}
