#pragma once
// Orvanta put together: the program-wide state, the main window, the voice-control loop and the
// tool windows, on whatever toolkit, speech engines and platform services the caller hands in.

#include "orvanta/commands/start_options.h"
#include "orvanta/shell/main_window.h"
#include "orvanta/tools/calendar/calendar_window.h"
#include "orvanta/tools/capture/screen_capture.h"
#include "orvanta/tools/conversation/conversation_window.h"
#include "orvanta/tools/custom_menu/custom_menu_window.h"
#include "orvanta/tools/digit_range/digit_range_window.h"
#include "orvanta/tools/editor/command_editor_window.h"
#include "orvanta/tools/help/help_pages.h"
#include "orvanta/tools/info/web_hosts.h"
#include "orvanta/tools/info/web_window.h"
#include "orvanta/tools/read_aloud/read_aloud_window.h"
#include "orvanta/tools/recognition_log/recognition_log_window.h"
#include "orvanta/tools/recording/recording.h"
#include "orvanta/tools/speakers/speaker_window.h"
#include "orvanta/tools/training/voice_training_window.h"
#include "orvanta/tools/weather/weather_window.h"
#include "orvanta/voice/command_execution.h"
#include "orvanta/voice/digit_mode.h"
#include "orvanta/voice/dispatch.h"
#include "orvanta/voice/program_state.h"
#include "orvanta/voice/typing.h"
#include "orvanta/voice/voice_control.h"

#include <filesystem>
#include <string>

namespace orvanta {

struct SpeechEngines {
  speech::Synthesizer& synthesizer;
  speech::Recognizer& recognizer;
  speech::Recognizer& conversationRecognizer; // the conversation window's own, on the same input
  speech::SpeakerProfiles& speakers;
  speech::PhraseChecker& phraseChecker; // for the command editor
};

class OrvantaProgram {
public:
  // The information windows show the services of hosts.
  OrvantaProgram(ui::Toolkit& toolkit, SpeechEngines speech, const platform::Services& services,
                 const std::filesystem::path& programFolder, const WebHosts& hosts = {});

  // The start sequence; false when the program must end at once.
  // ownExecutable is the file name of the running program in the program folder.
  bool start(const std::string& ownExecutable);

  ProgramState& state() { return state_; }
  MainWindow& mainWindow() { return main_; }
  VoiceControl& control() { return control_; }
  Typing& typing() { return typing_; }
  CommandExecution& execution() { return execution_; }
  Dispatch& dispatch() { return dispatch_; }
  RecognitionLog& recognitionLog() { return recognitionLog_; }
  CommandEditorWindow& commandEditor() { return editor_; }
  StartOptions& startOptions() { return startOptions_; }
  ConversationWindow& conversation() { return conversation_; }

private:
  // After the library was edited: the command list and what the recognizer listens for.
  void reloadCommands();
  // The menu item and the built-in command builtIn both open the window.
  void bindWindow(MainControl item, ToolWindow& window, int builtIn);
  void bindHelpMenu(ui::Dialogs& dialogs, platform::Shell& shell);
  // Acts on an accepted phrase and notes what was heard and done.
  void heard(const speech::Recognition& recognition);

  std::filesystem::path programFolder_;
  ProgramState state_;
  MainWindow main_;
  VoiceControl control_;
  Typing typing_;
  CommandExecution execution_;
  Dispatch dispatch_;
  platform::Clock& clock_;
  RecognitionLog recognitionLog_;
  RecognitionLogWindow recognitionLogWindow_;
  DigitRangeWindow digitRange_;
  DigitMode digits_;
  VoiceTrainingWindow training_;
  CommandEditorWindow editor_;
  CustomMenuWindow customMenu_;
  ReadAloudWindow readAloud_;
  ConversationWindow conversation_;
  ScreenCapture capture_;
  WebWindow dictionary_;
  WebWindow translation_;
  WebWindow history_;
  WeatherWindow weather_;
  SpeakerWindow speakers_;
  StartOptions startOptions_;
  Recording recording_;
  CalendarWindow calendar_;
  HelpPages help_;
};

} // namespace orvanta
