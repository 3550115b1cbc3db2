#pragma once
// Dialogs for tests: every message box and file dialog is recorded, and answered from scripted
// answers (first in, first out) or, when none is left, as a user who agrees or cancels would.
// Built by a FakeToolkit, each message box is a modal loop of its toolkit while onMessageBox
// runs: work posted meanwhile waits until it is answered.

#include "ui/dialogs.h"
#include "ui/posted_tasks.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class FakeDialogs : public Dialogs {
public:
  struct MessageBox {
    std::string text;
    int flags = 0;
    std::string title; // as shown: "信息：" when the caller gave none
  };
  struct FileDialog {
    bool save = false;
    std::string filter;
    std::string title;
    std::string folder;
    std::string name;
  };

  explicit FakeDialogs(PostedTasks* modalLoops = nullptr) : modalLoops_(modalLoops) {}

  std::vector<MessageBox> messageBoxes;
  // What the test plays while a message box is open, before it is answered.
  std::function<void(const MessageBox&)> onMessageBox;
  std::deque<int> answers; // next message box answers; default: Yes or OK
  std::vector<FileDialog> fileDialogs;
  std::deque<std::optional<std::string>> fileAnswers; // next file dialog answers; default: cancel

  int messageBox(const std::string& text, int flags = kOk, const std::string& title = "") override;
  std::optional<std::string> openFile(const std::string& filter = "", const std::string& title = "",
                                      const std::string& folder = "") override;
  std::optional<std::string> saveFile(const std::string& filter = "", const std::string& title = "",
                                      const std::string& folder = "", const std::string& name = "") override;

private:
  std::optional<std::string> answerFile(FileDialog request);

  PostedTasks* modalLoops_;
};

} // namespace ui
