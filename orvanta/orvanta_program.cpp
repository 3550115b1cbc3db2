/*
 * Builds the parts of the program and wires them together with callbacks, so that the parts need
 * not know each other. A decision of the recognizer enters at heard, goes through dispatch_ to
 * whatever the phrase calls for, and ends as an entry in the recognition log. Menu items and
 * numbered built-in commands lead to the same tool windows. The phrase list and the library in
 * state_ are shared by dispatch, digit mode and reloadCommands, so an edit has to pass through
 * reloadCommands to reach the recognizer's side.
 */
#include "orvanta/orvanta_program.h"

#include "orvanta/tools/companion/quenwick_start.h"
#include "orvanta/voice/own_speech.h"

namespace orvanta {

// Members are built in the order the header declares them, and later ones take references to
// earlier ones: state_ must precede main_, and main_, control_ and typing_ must precede execution_
// and dispatch_. Callbacks capture this, so the object must stay at its address while they can be
// called.
OrvantaProgram::OrvantaProgram(ui::Toolkit& toolkit, SpeechEngines speech, const platform::Services& services,
                               const std::filesystem::path& programFolder, const WebHosts& hosts)
    : programFolder_(programFolder), state_(speech.synthesizer), main_(toolkit, state_, services, programFolder, hosts),
      control_(main_, main_.tray(), toolkit.dialogs(), speech.recognizer, state_.phrases,
               {std::string(MainWindow::idleIcon()), std::string(MainWindow::activeIcon())},
               [this] { main_.engineDownloadWindow().open(); }),
      typing_(main_, toolkit.dialogs(), services.clipboard, services.input, services.foreignWindows,
              [this] { return control_.isRunning(); }, [this] { control_.startControl(); }),
      execution_(main_, main_, control_, typing_, services, speech.synthesizer, toolkit.dialogs()),
      dispatch_(main_, state_.phrases, state_.library, control_, typing_, execution_), clock_(services.clock),
      recognitionLogWindow_(toolkit, recognitionLog_, [this](const std::string& phrase) { return dispatch_.whatWouldRun(phrase); }),
      digitRange_(toolkit, main_.settings()),
      digits_(main_, digitRange_, toolkit.dialogs(), main_.settings(), programFolder, state_.library, state_.phrases),
      training_(toolkit, speech.recognizer, control_),
      editor_(toolkit, state_.library, services, speech.phraseChecker, [this] { return main_.digitDictationOn(); },
              [this] { reloadCommands(); }),
      customMenu_(toolkit, main_.settings()), readAloud_(toolkit, state_, main_.settings(), services.shell),
      conversation_(toolkit, main_.settings(), speech.synthesizer, speech.conversationRecognizer),
      capture_(toolkit, services.screen, services.clipboard, services.desktop),
      dictionary_(toolkit, dictionaryWindowDesign(hosts)), translation_(toolkit, translationWindowDesign(hosts)),
      history_(toolkit, historyWindowDesign(hosts)), weather_(toolkit, services.network, programFolder, hosts),
      speakers_(toolkit, speech.speakers, [this] { control_.speakerChanged(); }),
      startOptions_(main_.settings(), services.desktop, toolkit.dialogs()),
      recording_(main_, services.recorder, services.desktop, toolkit.dialogs()), calendar_(toolkit, services.clock),
      help_(services.shell, toolkit.dialogs(), main_.settings()) {
  // main_ is built before control_, so it gets its way to start voice control only here.
  main_.setAutoControl([this] { control_.startControl(); });
  main_.on(MainControl::VoiceTraining, [this] { training_.open(); });
  main_.on(MainControl::EditCommands, [this] { editor_.open(); });
  main_.on(MainControl::CustomMenus, [this] { customMenu_.open(); });
  bindWindow(MainControl::ReadAloud, readAloud_, 13);
  bindWindow(MainControl::Conversation, conversation_, 14);
  bindWindow(MainControl::ScreenCapture, capture_, 12);
  main_.on(MainControl::Recording, [this] { recording_.toggle(); });
  // Both numbers run the same toggle as the menu item, so neither stands for starting or stopping
  // alone.
  for (int k : {19, 20}) execution_.setBuiltIn(k, [this] { recording_.toggle(); });
  bindWindow(MainControl::Calendar, calendar_, 23);
  bindHelpMenu(toolkit.dialogs(), services.shell);
  bindWindow(MainControl::Dictionary, dictionary_, 15);
  bindWindow(MainControl::HistoryToday, history_, 18);
  bindWindow(MainControl::Translation, translation_, 21);
  // bindWindow does not fit here, because the menu item goes through openWhenOnline instead of a
  // plain open.
  main_.on(MainControl::Weather, [this] { weather_.openWhenOnline(); });
  execution_.setBuiltInWindow(22, weather_);
  execution_.setBuiltIn(16, [this] { main_.toggleNewsStrip(); });
  // The boxes belong to the editor; startOptions_ fills and handles them when the editor passes
  // them in.
  editor_.setOptionBoxes([this](ui::CheckBox& startup, ui::CheckBox& autoControl) { startOptions_.bind(startup, autoControl); });
  main_.on(MainControl::ChooseSpeaker, [this] { speakers_.open(); });
  main_.on(MainControl::BackUpTraining, [this] { speakers_.open(); });
  main_.on(MainControl::RecognitionLog, [this] { recognitionLogWindow_.open(); });
  // The conversation window and control_ are given separate recognizers, so this callback is how
  // control_ learns which questions the other one listens for.
  conversation_.setListeningFor([this](std::vector<std::string> questions) { control_.setDecoys(std::move(questions)); });
  // Set near the end, when all members exist, since one decision can reach dispatch_, the
  // synthesizer and the log.
  speech.recognizer.setDecisionHandler([this](const speech::Recognition& r) { heard(r); });
  // A runner-up comes as a bare text without its utterance, separately from the decision that
  // heard logs.
  speech.recognizer.setRunnerUpHandler([this](const std::string& runnerUp) { recognitionLog_.setLatestRunnerUp(runnerUp); });
}

void OrvantaProgram::heard(const speech::Recognition& recognition) {
  // The time is taken before the command runs, so a slow command does not shift it.
  HeardUtterance entry{.heardAt = clock_.now(), .recognition = recognition};
  // The program's own voice can come back through the microphone. Such a phrase is logged as
  // ignored and never dispatched, or the program could command itself. A rejected phrase is logged
  // too, with nothing noted as done.
  if (recognition.accepted)
    entry.done = heardOwnSpeech(state_.synthesizer, recognition) ? std::string(kOwnSpeechIgnored)
                                                                  : dispatch_.dispatchRecognition(recognition.phrase);
  // A default time point means the end of speech is not known, and the latency is then left alone.
  // Otherwise it includes the dispatch: a decision 300 ms after the speech and a command of 200 ms
  // give about 500 ms.
  if (recognition.speechEnded != std::chrono::steady_clock::time_point{})
    entry.latency = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - recognition.speechEnded);
  recognitionLog_.add(std::move(entry));
}

// The menu handler keeps a reference to the window, so pass one that lives as long as main_ can
// call it, such as a member.
void OrvantaProgram::bindWindow(MainControl item, ToolWindow& window, int builtIn) {
  main_.on(item, [&window] { window.open(); });
  execution_.setBuiltInWindow(builtIn, window);
}

void OrvantaProgram::bindHelpMenu(ui::Dialogs& dialogs, platform::Shell& shell) {
  const std::pair<MainControl, HelpTopic> pages[] = {
      {MainControl::UserGuide, HelpTopic::Overview},
      {MainControl::DemoUnpacking, HelpTopic::Unpacking},
      {MainControl::DemoInstallingEngines, HelpTopic::InstallingEngines},
      {MainControl::DemoSettings, HelpTopic::Settings},
      {MainControl::DemoAddingCommands, HelpTopic::AddingCommands},
      {MainControl::DemoDemonstration, HelpTopic::Demonstration},
  };
  // The topic is copied into each handler, because the table is gone when this method returns.
  for (auto [control, topic] : pages) main_.on(control, [this, topic] { help_.open(topic); });
  main_.on(MainControl::UpdateCheck, [this] { help_.openProjectPage(); });
  main_.on(MainControl::Website, [this] { help_.openProjectPage(); });
  main_.on(MainControl::Feedback, [this] { help_.writeFeedback(); });
  main_.on(MainControl::Quenwick, [this, &shell, &dialogs] { startQuenwick(shell, dialogs, programFolder_); });
}

void OrvantaProgram::reloadCommands() {
  // The list must be refilled before control_ is told of the change, or it would still find the
  // old phrases there.
  reloadPhraseList(state_.library, state_.phrases, main_.commandList());
  control_.phraseListChanged();
}

bool OrvantaProgram::start(const std::string& ownExecutable) {
  // The path must be known before the main window starts, since a click on the autostart box fails
  // without it.
  startOptions_.setProgram(programFolder_ / ownExecutable);
  return main_.start();
}

} // namespace orvanta
