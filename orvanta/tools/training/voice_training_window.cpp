/*
 * Leads the user through recording phrases and then has the recognizer learn from the takes. open
 * obtains training_ before build, because showing the first phrase already reads it. record
 * switches between starting and stopping a take, and learn passes control to learned through a
 * callback. recording_ and learning_ are never both true: the step that sets one first checks the
 * other, and showPhrase refuses to move while either is set.
 */
#include "orvanta/tools/training/voice_training_window.h"

#include "orvanta/tools/training/voice_training_window_design.h"
#include "ui/controls.h"

#include <string>

namespace orvanta {

namespace {

constexpr const char* kStopCaption = "停止";

} // namespace

// The callback given to finish captures this, so the training ends here, while the other members
// still exist.
VoiceTrainingWindow::~VoiceTrainingWindow() {
  if (window_ && !window_->isClosing()) window_->close();
  training_.reset();
}

void VoiceTrainingWindow::open() {
  if (!control_.isPresent()) control_.startControl();
  if (!control_.isPresent()) return;
  if (window_ && !window_->isClosing()) {
    window_->bringToFront();
    return;
  }
  training_ = recognizer_.train();
  if (!training_) {
    toolkit_.dialogs().messageBox("语音控制没有运行，或者命令列表中没有可以读出的命令，现在不能进行声音训练。",
                                  ui::kIconStop);
    return;
  }
  build();
  window_->show();
}

void VoiceTrainingWindow::build() {
  window_ = toolkit_.createWindow(voiceTrainingWindowDesign());
  // One object serves one window after another, so state left by the last must be reset before
  // showPhrase, which returns at once while a flag is set.
  current_ = 0;
  recording_ = false;
  learning_ = false;
  auto& w = *window_;
  w.get("录音按钮").on(ui::Event::Clicked, [this] { record(); });
  // On the first phrase current_ - 1 wraps round to the largest size_t, which the bounds check in
  // showPhrase turns away.
  w.get("上一句按钮").on(ui::Event::Clicked, [this] { showPhrase(current_ - 1); });
  w.get("下一句按钮").on(ui::Event::Clicked, [this] { showPhrase(current_ + 1); });
  w.get("完成按钮").on(ui::Event::Clicked, [this] { learn(); });
  w.get("取消按钮").on(ui::Event::Clicked, [this] {
    if (!learning_) window_->close();
  });
  // While learning the window stays: closing it would wait for the learning to end.
  w.on(ui::Event::CloseRequested, [this] {
    if (!learning_) window_->close();
  });
  w.on(ui::Event::Destroying, [this] { training_.reset(); });
  showPhrase(0);
}

void VoiceTrainingWindow::showPhrase(std::size_t index) {
  const auto& phrases = training_->phrases();
  if (index >= phrases.size() || recording_ || learning_) return;
  current_ = index;
  window_->get("进度标签").setCaption("第 " + std::to_string(index + 1) + " 句，共 " + std::to_string(phrases.size()) +
                                      " 句（已录 " + std::to_string(recordedTakes()) + " 句）");
  window_->get("句子标签").setCaption(phrases[index]);
  refreshButtons();
}

void VoiceTrainingWindow::record() {
  if (learning_) return;
  if (!recording_) {
    training_->startTake(current_);
    recording_ = true;
    setStatus("正在录音，请读出上面的句子……");
    refreshButtons();
    return;
  }
  // Cleared before showPhrase is called, which does nothing while a take runs.
  recording_ = false;
  if (!training_->stopTake()) {
    setStatus("没有听到声音，请再读一遍。");
    showPhrase(current_);
    return;
  }
  setStatus("");
  // With five phrases, current_ 3 moves on to 4, while current_ 4 stays and is only redrawn with
  // the new count of takes.
  bool last = current_ + 1 >= training_->phrases().size();
  showPhrase(last ? current_ : current_ + 1);
}

void VoiceTrainingWindow::learn() {
  if (recording_ || learning_) return;
  learning_ = true;
  setStatus("正在学习你的声音，请稍候……");
  refreshButtons();
  training_->finish([this](const std::string& error) { learned(error); });
}

// On an error the window and training_ stay and the buttons come back, so the user can carry on;
// success closes the window.
void VoiceTrainingWindow::learned(const std::string& error) {
  learning_ = false;
  if (!error.empty()) {
    setStatus("");
    refreshButtons();
    toolkit_.dialogs().messageBox("声音训练没有完成：" + error, ui::kIconStop);
    return;
  }
  toolkit_.dialogs().messageBox("声音训练完成，识别已按你的声音调整。", ui::kIconInformation);
  window_->close();
}

std::size_t VoiceTrainingWindow::recordedTakes() const {
  std::size_t recorded = 0;
  // hasTake adds 0 or 1, so a phrase recorded twice still counts once.
  for (std::size_t i = 0; i < training_->phrases().size(); ++i) recorded += training_->hasTake(i);
  return recorded;
}

void VoiceTrainingWindow::setStatus(const std::string& text) { window_->get("状态标签").setCaption(text); }

// Must follow a change of current_, recording_ or learning_ while the window stays open, as the
// buttons are updated nowhere else.
void VoiceTrainingWindow::refreshButtons() {
  auto& w = *window_;
  const auto count = training_->phrases().size();
  bool idle = !recording_ && !learning_;
  w.get("录音按钮").setCaption(recording_ ? kStopCaption : kRecordCaption);
  w.get("录音按钮").setEnabled(!learning_);
  w.get("上一句按钮").setEnabled(idle && current_ > 0);
  w.get("下一句按钮").setEnabled(idle && current_ + 1 < count);
  w.get("完成按钮").setEnabled(idle && recordedTakes() > 0);
  w.get("取消按钮").setEnabled(!learning_);
}

} // namespace orvanta
