#pragma once
// The voice-training wizard: the user reads the recognizer's training phrases one by one, and
// the recognizer then learns their voice. Recognition pauses while the wizard is open.

#include "orvanta/voice/tool_window.h"
#include "orvanta/voice/voice_control.h"
#include "speech/recognizer.h"
#include "ui/toolkit.h"

#include <memory>

namespace orvanta {

class VoiceTrainingWindow : public ToolWindow {
public:
  VoiceTrainingWindow(ui::Toolkit& toolkit, speech::Recognizer& recognizer, VoiceControl& control)
      : toolkit_(toolkit), recognizer_(recognizer), control_(control) {}
  ~VoiceTrainingWindow();
  VoiceTrainingWindow(const VoiceTrainingWindow&) = delete;
  VoiceTrainingWindow& operator=(const VoiceTrainingWindow&) = delete;

  // Opens the wizard over a new training (starting voice control first when it is not there),
  // or brings back the open one. A message box says so when the recognizer cannot train now
  // (not listening, or no phrase to say).
  void open() override;

private:
  void build();
  void showPhrase(std::size_t index);
  void record();
  void learn();
  void learned(const std::string& error);
  void setStatus(const std::string& text);
  void refreshButtons();
  std::size_t recordedTakes() const;

  ui::Toolkit& toolkit_;
  speech::Recognizer& recognizer_;
  VoiceControl& control_;
  std::unique_ptr<speech::VoiceTraining> training_;
  std::unique_ptr<ui::Window> window_;
  std::size_t current_ = 0;
  bool recording_ = false;
  bool learning_ = false;
};

} // namespace orvanta
