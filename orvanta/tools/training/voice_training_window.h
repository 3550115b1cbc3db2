#pragma once
// The voice-training wizard: the user reads the recognizer's training phrases one by one, and
// the recognizer then learns their voice. Recognition pauses while the wizard is open.

#include "speech/recognizer.h"
#include "ui/toolkit.h"

#include <memory>

namespace orvanta {

ui::WindowDesign voiceTrainingWindowDesign();

class VoiceTrainingWindow {
public:
  VoiceTrainingWindow(ui::Toolkit& toolkit, speech::Recognizer& recognizer)
      : toolkit_(toolkit), recognizer_(recognizer) {}
  ~VoiceTrainingWindow();
  VoiceTrainingWindow(const VoiceTrainingWindow&) = delete;
  VoiceTrainingWindow& operator=(const VoiceTrainingWindow&) = delete;

  // Opens the wizard over a new training, or brings back the open one. A message box says so
  // when the recognizer cannot train now (not listening, or no phrase to say).
  void show();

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
  std::unique_ptr<speech::VoiceTraining> training_;
  std::unique_ptr<ui::Window> window_;
  std::size_t current_ = 0;
  bool recording_ = false;
  bool learning_ = false;
};

} // namespace orvanta
