#pragma once
// Saving a text as a WAV file, as both read-aloud programs do: the file is chosen, the text is
// written in the synthesizer's current voice, rate and volume, and the user is told how it
// went. A long text shows how far the writing is, with a button that cancels it; a cancelled
// or failed file is never left behind.

#include "speech/synthesizer.h"
#include "ui/toolkit.h"

#include <string>

namespace reading {

enum class WaveOutcome { Written, Failed, Cancelled };

// Writes the text into the file; the progress window shows when the writing takes longer than
// a moment.
WaveOutcome writeWave(ui::Toolkit& toolkit, speech::Synthesizer& synthesizer, const std::string& text,
                      const std::string& path);

// The save dialog (see chooseWaveFile), writeWave, and a message on success or failure.
void saveAsWave(ui::Toolkit& toolkit, speech::Synthesizer& synthesizer, const std::string& text);

ui::WindowDesign waveProgressWindowDesign();

} // namespace reading
