#pragma once
// The read-aloud window: a text typed, pasted or imported, read aloud by the program-wide
// synthesizer with pause, resume and stop, and saved as a WAV file. Its voice, rate and volume
// are stored at once for the whole program and applied to the synthesizer at each read.

#include "orvanta/settings/settings_file.h"
#include "orvanta/voice/program_state.h"
#include "orvanta/voice/tool_window.h"
#include "platform/shell.h"
#include "ui/toolkit.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orvanta {

class ReadAloudWindow : public ToolWindow {
public:
  ReadAloudWindow(ui::Toolkit& toolkit, ProgramState& state, const SettingsFile& settings, platform::Shell& shell);
  ~ReadAloudWindow() override;

  // Not modal.
  void open() override;

private:
  struct Controls;

  std::unique_ptr<ui::Window> build();
  void fill();
  void applyVoice();
  void read();
  void pause();
  void markSentence();
  void import();
  void saveWave();
  void closing();

  ui::Toolkit& toolkit_;
  ProgramState& state_;
  const SettingsFile& settings_;
  platform::Shell& shell_;
  std::unique_ptr<ui::Window> window_;
  std::unique_ptr<Controls> controls_;
  // 1 after a pause the synthesizer took, until a read resumes it or the window closes.
  int paused_ = 0;
  std::uint64_t reading_ = 0; // the speech of the last read
  std::string readText_;      // and its text

};

} // namespace orvanta
