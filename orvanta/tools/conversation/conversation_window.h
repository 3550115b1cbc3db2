#pragma once
// The spoken conversation: while it runs, the window's own recognizer listens for the stored
// questions, beside voice control's; each question heard is shown with its answer, which the
// program's synthesizer speaks. The default answer greets at the start. The table is read when
// the window is built; edits made in the settings window count from the next window on.

#include "orvanta/settings/settings_file.h"
#include "orvanta/tools/conversation/conversation_settings_window.h"
#include "orvanta/tools/conversation/conversation_table.h"
#include "orvanta/voice/tool_window.h"
#include "speech/recognizer.h"
#include "speech/synthesizer.h"
#include "ui/toolkit.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvanta {

class ConversationWindow : public ToolWindow {
public:
  ConversationWindow(ui::Toolkit& toolkit, const SettingsFile& settings, speech::Synthesizer& synthesizer,
                     speech::Recognizer& recognizer);

  // Not modal.
  void open() override;

  // Told which questions the conversation listens for: all it can hear at each start, none once
  // it has ended or closed.
  void setListeningFor(std::function<void(std::vector<std::string> questions)> listener) {
    listeningFor_ = std::move(listener);
  }

  // Told of every answer once it is shown, with the text it answers (the program's trace).
  void setObserver(std::function<void(const std::string& heard, const std::string& answer)> observer) {
    observer_ = std::move(observer);
  }

private:
  std::unique_ptr<ui::Window> build();
  void load(ui::Window& w);
  void start(ui::Window& w);
  void end(ui::Window& w);
  void stopListening();
  void answer(ui::Window& w, const std::string& heard);
  void toggleWidth(ui::Window& w);
  void tellUnpronounceable(const std::vector<std::string>& questions);
  // Names the pairs whose questions are too long to say, at the first start after loading.
  void tellTooLong();
  // The window while it is open.
  ui::Window* openWindow() const { return window_ && !window_->isClosing() ? window_.get() : nullptr; }

  ui::Toolkit& toolkit_;
  const SettingsFile& settings_;
  speech::Synthesizer& synthesizer_;
  speech::Recognizer& recognizer_;
  ConversationSettingsWindow settingsWindow_;
  std::vector<ConversationPair> pairs_;
  std::vector<std::string> phrases_; // the questions given to the recognizer
  std::string defaultAnswer_;
  std::vector<int> tooLong_; // numbers of the pairs left out of the phrase list for their length
  std::unique_ptr<ui::Window> window_;
  std::function<void(const std::string& heard, const std::string& answer)> observer_;
  std::function<void(std::vector<std::string> questions)> listeningFor_;
};

} // namespace orvanta
