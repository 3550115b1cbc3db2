#include "orvanta/orvanta_program.h"

namespace orvanta {

OrvantaProgram::OrvantaProgram(ui::Toolkit& toolkit, speech::Synthesizer& synthesizer, speech::Recognizer& recognizer,
                               const platform::Services& services, const std::filesystem::path& programFolder)
    : state_(synthesizer), main_(toolkit, state_, services, programFolder),
      control_(main_.window(), main_.tray(), toolkit.dialogs(), recognizer, state_.phrases,
               {std::string(MainWindow::idleIcon()), std::string(MainWindow::activeIcon())},
               [this] { main_.engineDownloadWindow().show(); }),
      typing_(main_.window(), toolkit.dialogs(), services.clipboard, services.input, services.foreignWindows,
              [this] { return control_.isRunning(); }, [this] { control_.startControl(); }),
      execution_(main_, control_, typing_, tools_, services, synthesizer, toolkit.dialogs()),
      dispatch_(main_.window(), state_.phrases, state_.library, control_, typing_, execution_),
      digits_(toolkit, main_.window(), main_.settings(), programFolder, state_.library, state_.phrases),
      training_(toolkit, recognizer) {
  main_.setAutoControl([this] { control_.startControl(); });
  main_.window().menuItem("声音训练").on(ui::Event::Clicked, [this] { openVoiceTraining(); });
  recognizer.setResultHandler([this](const std::string& phrase) { dispatch_.dispatchRecognition(phrase); });
}

void OrvantaProgram::openVoiceTraining() {
  if (!control_.isPresent()) control_.startControl();
  if (control_.isPresent()) training_.show();
}

} // namespace orvanta
