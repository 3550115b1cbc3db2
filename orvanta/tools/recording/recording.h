#pragma once
// Sound recording into numbered WAV files on the desktop, started and stopped by one menu item
// (and its built-in commands). The sound goes into the recorder's own file as it comes; at the
// stop that file becomes the desktop's first free "录音N.wav".

#include "platform/desktop.h"
#include "platform/sound_recorder.h"
#include "ui/dialogs.h"

namespace orvanta {

// Where the main window shows that a recording runs (its caption and the menu item's).
class RecordingView {
public:
  virtual ~RecordingView() = default;
  virtual void showRecording(bool running) = 0;
};

class Recording {
public:
  Recording(RecordingView& view, platform::SoundRecorder& recorder, platform::Desktop& desktop, ui::Dialogs& dialogs)
      : view_(view), recorder_(recorder), desktop_(desktop), dialogs_(dialogs) {}
  // A recording still running when the program ends is saved as at a stop.
  ~Recording();
  Recording(const Recording&) = delete;
  Recording& operator=(const Recording&) = delete;

  // Starts a recording, or stops and saves the one that runs.
  void toggle();

private:
  // Saves the finished recording: what the user must be told, empty when all went well.
  std::string stopAndSave();

  RecordingView& view_;
  platform::SoundRecorder& recorder_;
  platform::Desktop& desktop_;
  ui::Dialogs& dialogs_;
};

} // namespace orvanta
