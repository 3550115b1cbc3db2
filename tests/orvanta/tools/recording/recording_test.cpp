// Recording: one menu item starts and stops; each stop saves the sound as the desktop's first
// free 录音N.wav; what cannot be done is said, and the sound is never lost.

#include "orvanta/tools/recording/recording.h"
#include "platform/fake/fake_desktop.h"
#include "platform/fake/fake_sound_recorder.h"
#include "tests/support/temp_folder.h"
#include "ui/fake/fake_dialogs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

namespace orvanta {
namespace {

struct ShownRecording : RecordingView {
  std::vector<bool> shown;
  void showRecording(bool running) override { shown.push_back(running); }
};

class RecordingTest : public testing::Test {
protected:
  RecordingTest() {
    recorder.folder = folder / "recordings";
    std::filesystem::create_directories(recorder.folder);
    desktop.desktop = folder / "桌面";
  }
  std::optional<std::string> desktopFile(const std::string& name) {
    std::ifstream in(desktop.desktop / name, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string{std::istreambuf_iterator<char>(in), {}};
  }
  bool recordingsLeft() { return !std::filesystem::is_empty(recorder.folder); }

  testing_support::TempFolder folder;
  platform::FakeSoundRecorder recorder;
  platform::FakeDesktop desktop;
  ui::FakeDialogs dialogs;
  ShownRecording view;
  std::optional<Recording> recording{std::in_place, view, recorder, desktop, dialogs};
};

TEST_F(RecordingTest, EachStopSavesTheFirstFreeNumberOnTheDesktop) {
  std::filesystem::create_directories(desktop.desktop);
  for (int n : {1, 3}) std::ofstream(desktop.desktop / ("录音" + std::to_string(n) + ".wav")) << "mine";
  for (int take = 0; take < 2; ++take) {
    recording->toggle();
    EXPECT_TRUE(recorder.isRecording());
    recording->toggle();
  }
  EXPECT_EQ(desktopFile("录音2.wav"), recorder.sound);
  EXPECT_EQ(desktopFile("录音3.wav"), "mine");
  EXPECT_EQ(desktopFile("录音4.wav"), recorder.sound);
  EXPECT_EQ(view.shown, (std::vector<bool>{true, false, true, false}));
  EXPECT_TRUE(dialogs.messageBoxes.empty());
  EXPECT_FALSE(recordingsLeft());
}

TEST_F(RecordingTest, NoSoundInputIsSaidAndNothingChanges) {
  recorder.hasInput = false;
  recording->toggle();
  ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
  EXPECT_NE(dialogs.messageBoxes[0].text.find("无法开始录音"), std::string::npos);
  EXPECT_TRUE(view.shown.empty());
}

TEST_F(RecordingTest, ADesktopThatCannotTakeTheFileKeepsTheRecordingAndSaysWhere) {
  std::ofstream(desktop.desktop) << "a file, not a folder";
  recording->toggle();
  recording->toggle();
  ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
  const std::string kept = (recorder.folder / "recording1.wav").string();
  EXPECT_NE(dialogs.messageBoxes[0].text.find(kept), std::string::npos) << dialogs.messageBoxes[0].text;
  EXPECT_TRUE(std::filesystem::exists(kept));
  EXPECT_EQ(view.shown.back(), false) << "the recording has stopped all the same";
}

TEST_F(RecordingTest, AMissingDesktopIsMadeAndACutShortRecordingIsSavedAndSaid) {
  recorder.writesCompletely = false;
  recording->toggle();
  recording->toggle();
  EXPECT_EQ(desktopFile("录音1.wav"), recorder.sound);
  ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
  EXPECT_NE(dialogs.messageBoxes[0].text.find("只保存了"), std::string::npos);
}

TEST_F(RecordingTest, ARecordingRunningAtTheEndIsSaved) {
  recording->toggle();
  recording.reset();
  EXPECT_EQ(desktopFile("录音1.wav"), recorder.sound);
  EXPECT_FALSE(recorder.isRecording());
}

} // namespace
} // namespace orvanta
