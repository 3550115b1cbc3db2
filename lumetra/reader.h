#pragma once
// Lumetra's reader: a small window cut to the shape of its skin, whose four picture buttons
// read the clipboard's text aloud, pause, stop and end the program. A right click on it opens
// the voice settings, which are kept in the registry store and read again at every start of a
// reading.

#include "lumetra/stored_settings.h"
#include "platform/clipboard.h"
#include "platform/registry.h"
#include "platform/screen.h"
#include "platform/shell.h"
#include "speech/synthesizer.h"
#include "ui/toolkit.h"

#include <memory>
#include <string>
#include <vector>

namespace lumetra {

struct ReaderServices {
  platform::Registry& registry;
  platform::Clipboard& clipboard;
  platform::Screen& screen;
  platform::Shell& shell;
};

class Reader {
public:
  Reader(ui::Toolkit& toolkit, speech::Synthesizer& synthesizer, ReaderServices services);
  ~Reader();
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  // Shows the reader at the right edge of the screen; at the first run the voice settings
  // open right after.
  void start();

  ui::Window& window() { return *window_; }

private:
  void bindEvents();
  void read();
  void pause();
  void stop();
  void openSettings();

  ui::Toolkit& toolkit_;
  speech::Synthesizer& synthesizer_;
  ReaderServices services_;
  SettingsStore store_;
  std::unique_ptr<ui::Window> window_;
  std::vector<std::string> voices_;
  std::string clipboardText_; // what the last start took from the clipboard
  int paused_ = 0;            // 1 while a reading is held by a pause
};

} // namespace lumetra
