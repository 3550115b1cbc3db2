// The voice-training wizard on a fake training: reading the phrases one by one, takes that
// held nothing, learning, and every way the wizard ends.

#include "tests/orvanta/voice_fixture.h"

namespace {

class VoiceTrainingTest : public testing_support::VoiceTest {
protected:
  // Chooses "声音训练" and returns the wizard it opened, or nullptr.
  ui::Window* openWizard() {
    window().menuItem("声音训练").choose();
    return toolkit.findWindow("voice training window");
  }
  std::string text(ui::Window& wizard, const char* label) { return wizard.get(label).caption(); }
  bool enabled(ui::Window& wizard, const char* button) { return wizard.get(button).isEnabled(); }
  void take(ui::Window& wizard, bool heard = true) {
    recognizer.training->nextTakeHeard = heard;
    wizard.get("录音按钮").click();
    wizard.get("录音按钮").click();
  }
};

TEST_F(VoiceTrainingTest, StartsControlFirstThenReadsThePhrasesOneByOne) {
  start();
  ui::Window* wizard = openWizard();
  ASSERT_NE(wizard, nullptr);
  EXPECT_TRUE(recognizer.listening);
  EXPECT_TRUE(wizard->isVisible());
  EXPECT_EQ(wizard->caption(), "声音训练");
  EXPECT_EQ(text(*wizard, "句子标签"), "打开记事本");
  EXPECT_EQ(text(*wizard, "进度标签"), "第 1 句，共 3 句（已录 0 句）");
  EXPECT_FALSE(enabled(*wizard, "完成按钮"));
  EXPECT_FALSE(enabled(*wizard, "上一句按钮"));

  wizard->get("录音按钮").click();
  EXPECT_EQ(recognizer.training->recording, 0u);
  EXPECT_EQ(text(*wizard, "录音按钮"), "停止");
  EXPECT_FALSE(enabled(*wizard, "下一句按钮"));
  wizard->get("录音按钮").click();
  EXPECT_EQ(text(*wizard, "句子标签"), "关闭窗口"); // on to the next phrase
  EXPECT_EQ(text(*wizard, "进度标签"), "第 2 句，共 3 句（已录 1 句）");
  EXPECT_TRUE(enabled(*wizard, "完成按钮"));

  take(*wizard, false);
  EXPECT_EQ(text(*wizard, "状态标签"), "没有听到声音，请再读一遍。");
  EXPECT_EQ(text(*wizard, "句子标签"), "关闭窗口"); // the same phrase again
  take(*wizard);
  take(*wizard); // the last phrase stays
  EXPECT_EQ(text(*wizard, "进度标签"), "第 3 句，共 3 句（已录 3 句）");
  wizard->get("上一句按钮").click();
  EXPECT_EQ(text(*wizard, "句子标签"), "关闭窗口");
}

TEST_F(VoiceTrainingTest, LearningEndsTheWizardOrSaysWhyNot) {
  start();
  ui::Window* wizard = openWizard();
  ASSERT_NE(wizard, nullptr);
  take(*wizard);
  wizard->get("完成按钮").click();
  ASSERT_TRUE(recognizer.training->learning);
  EXPECT_EQ(text(*wizard, "状态标签"), "正在学习你的声音，请稍候……");
  EXPECT_FALSE(enabled(*wizard, "录音按钮"));
  EXPECT_FALSE(enabled(*wizard, "取消按钮"));
  wizard->raise(ui::Event::CloseRequested); // not while learning
  EXPECT_EQ(toolkit.findWindow("voice training window"), wizard);

  recognizer.training->learning("the model does not load");
  EXPECT_EQ(messageTexts(), std::vector<std::string>{"声音训练没有完成：the model does not load"});
  EXPECT_TRUE(enabled(*wizard, "完成按钮"));

  wizard->get("完成按钮").click();
  auto done = recognizer.training->learning; // the wizard ends the training, and the callback with it
  done("");
  EXPECT_EQ(messageTexts().back(), "声音训练完成，识别已按你的声音调整。");
  EXPECT_EQ(toolkit.findWindow("voice training window"), nullptr);
  EXPECT_EQ(recognizer.openTrainings, 0);
}

TEST_F(VoiceTrainingTest, CancelOrClosingEndsTheTraining) {
  start();
  ASSERT_NE(openWizard(), nullptr);
  EXPECT_EQ(openWizard(), toolkit.findWindow("voice training window")); // the same wizard again
  EXPECT_EQ(recognizer.openTrainings, 1);
  toolkit.findWindow("voice training window")->get("取消按钮").click();
  EXPECT_EQ(recognizer.openTrainings, 0);
  ui::Window* wizard = openWizard();
  ASSERT_NE(wizard, nullptr);
  wizard->raise(ui::Event::CloseRequested);
  EXPECT_EQ(recognizer.openTrainings, 0);
  EXPECT_EQ(toolkit.findWindow("voice training window"), nullptr);
}

TEST_F(VoiceTrainingTest, NoWizardWithoutControlOrPhrases) {
  start();
  recognizer.engineInstalled = false; // control cannot start: its own message says why
  EXPECT_EQ(openWizard(), nullptr);
  auto startFailure = messageTexts();
  ASSERT_EQ(startFailure.size(), 1u);

  recognizer.engineInstalled = true;
  recognizer.trainingPhrases.clear();
  EXPECT_EQ(openWizard(), nullptr);
  EXPECT_EQ(messageTexts().back(), "语音控制没有运行，或者命令列表中没有可以读出的命令，现在不能进行声音训练。");
}

} // namespace
