#pragma once
// The window "识别记录": what voice control heard, newest last, kept up to date while open, and
// a box where the user types a phrase to see what it would run, without running it.

#include "orvanta/tools/recognition_log/recognition_log.h"
#include "orvanta/voice/tool_window.h"
#include "ui/toolkit.h"

#include <functional>
#include <memory>
#include <string>

namespace orvanta {

class RecognitionLogWindow : public ToolWindow {
public:
  // whatWouldRun says what a phrase would do now, doing nothing.
  RecognitionLogWindow(ui::Toolkit& toolkit, RecognitionLog& log, std::function<std::string(const std::string&)> whatWouldRun);

  void open() override;

private:
  void build();
  void fill();
  void tryPhrase();

  ui::Toolkit& toolkit_;
  RecognitionLog& log_;
  std::function<std::string(const std::string&)> whatWouldRun_;
  std::unique_ptr<ui::Window> window_;
};

} // namespace orvanta
