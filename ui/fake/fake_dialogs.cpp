/*
 * Records each dialog request before answering it, then takes the oldest scripted answer or falls
 * back to a default. Message boxes and file dialogs keep separate logs and queues, so scripting
 * one leaves the other alone.
 */
#include "ui/fake/fake_dialogs.h"

namespace ui {

int FakeDialogs::messageBox(const std::string& text, int flags, const std::string& title) {
  messageBoxes.push_back({text, flags, title.empty() ? kDefaultMessageTitle : title});
  if (onMessageBox) {
    // Copied because the hook may open another box, and push_back could then move the elements.
    // The copy's address is also the modal owner, which matches no window, so work posted to
    // windows waits too.
    const MessageBox shown = messageBoxes.back();
    std::optional<ModalScope> modal;
    if (modalLoops_) modal.emplace(*modalLoops_, &shown);
    const auto play = onMessageBox; // it may replace itself
    play(shown);
  }
  if (answers.empty()) return (flags & 0xF) == kYesNo ? kAnswerYes : kAnswerOk;
  int answer = answers.front();
  answers.pop_front();
  return answer;
}

std::optional<std::string> FakeDialogs::openFile(const std::string& filter, const std::string& title,
                                                 const std::string& folder) {
  return answerFile({false, filter, title, folder, ""});
}

std::optional<std::string> FakeDialogs::saveFile(const std::string& filter, const std::string& title,
                                                 const std::string& folder, const std::string& name) {
  return answerFile({true, filter, title, folder, name});
}

std::optional<std::string> FakeDialogs::answerFile(FileDialog request) {
  fileDialogs.push_back(std::move(request));
  if (fileAnswers.empty()) return std::nullopt;
  auto answer = fileAnswers.front();
  fileAnswers.pop_front();
  return answer;
}

} // namespace ui
