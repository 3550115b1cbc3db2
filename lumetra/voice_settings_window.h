#pragma once
// Lumetra's voice settings: the voice, rate and volume stored when the window closes, and the
// clipboard's text saved as a WAV file in the voice of the last reading.

#include "lumetra/stored_settings.h"
#include "platform/clipboard.h"
#include "platform/shell.h"
#include "speech/synthesizer.h"
#include "ui/toolkit.h"

#include <string>
#include <vector>

namespace lumetra {

struct VoiceSettingsServices {
  platform::Clipboard& clipboard;
  platform::Shell& shell;
};

class VoiceSettingsWindow {
public:
  VoiceSettingsWindow(ui::Toolkit& toolkit, speech::Synthesizer& synthesizer, const std::vector<std::string>& voices,
                      SettingsStore& store, VoiceSettingsServices services)
      : toolkit_(toolkit), synthesizer_(synthesizer), voices_(voices), store_(store), services_(services) {}

  // Returns when the user has closed it; the settings are stored then.
  void showModal();

private:
  void fill(ui::Window& w);
  void store(const ui::Window& w);
  void saveWave();

  ui::Toolkit& toolkit_;
  speech::Synthesizer& synthesizer_;
  const std::vector<std::string>& voices_;
  SettingsStore& store_;
  VoiceSettingsServices services_;
};

} // namespace lumetra
