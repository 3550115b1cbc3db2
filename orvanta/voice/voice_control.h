#pragma once
// Starting, pausing, continuing and stopping voice control. The state lives where the user sees
// it: which control commands the main window offers and the state text on its status bar.

#include "orvanta/commands/phrase_list.h"
#include "orvanta/voice/main_view.h"
#include "speech/recognizer.h"
#include "ui/dialogs.h"
#include "ui/tray_icon.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

inline constexpr std::string_view kStateRunning = "状态:正在控制";
inline constexpr std::string_view kStatePaused = "状态:暂停控制";
inline constexpr std::string_view kStateStopped = "状态:停止控制";

class VoiceControl {
public:
  struct Icons {
    std::string idle;
    std::string active;
  };

  // showEngineHints opens the engine download hints as an ordinary window.
  VoiceControl(MainView& view, ui::TrayIcon& tray, ui::Dialogs& dialogs, speech::Recognizer& recognizer,
               const PhraseList& phrases, Icons icons, std::function<void()> showEngineHints);

  void startControl();
  void pauseControl();
  void continueControl();
  void stopControl();
  // The phrase list was filled again: a running or paused recognizer listens for it at once.
  void phraseListChanged();
  // Phrases that are someone else's (the conversation's questions while it listens): the
  // recognizer listens for them too, so that none is taken for the command it sounds most like,
  // and the dispatch acts on none of them. An empty list ends them.
  void setDecoys(std::vector<std::string> decoys);
  bool isDecoy(const std::string& phrase) const;
  // A click on a language button: restarts a running or paused recognizer in that language.
  void switchLanguage(int language);
  // Another speaker profile was chosen, or restored: a running or paused recognizer listens with it at once.
  void speakerChanged() { switchLanguage(language()); }

  bool isPaused() const { return view_.stateText() == kStatePaused; }
  bool isRunning() const { return view_.stateText() == kStateRunning; }
  // Running or paused: "开始控制" is disabled.
  bool isPresent() const { return !view_.canStartControl(); }
  int language() const;

private:
  enum class Row { Running, Paused, Stopped };
  // What menus, status and tray show: kept from before a start, so that a start whose engine
  // fails to load later ends as a start that fails at once does.
  struct Shown {
    std::string stateText, icon, tooltip; // the control commands follow from the state text
  };
  struct Start {
    int language;
    Shown before;
  };

  // What the recognizer listens for: the command phrases, the retired ones and the decoys.
  std::vector<std::string> heardPhrases() const;
  void show(Row row);
  Shown shown() const;
  void restore(const Shown& shown);
  void reportMissingEngine(int language);
  void engineFailedToLoad();
  void engineLoaded(const std::vector<std::string>& unsayable);

  MainView& view_;
  ui::TrayIcon& tray_;
  ui::Dialogs& dialogs_;
  speech::Recognizer& recognizer_;
  const PhraseList& phrases_;
  Icons icons_;
  std::function<void()> showEngineHints_;
  std::vector<std::string> decoys_;
  std::optional<Start> start_; // of the recognizer, by startControl; none after a language switch
};

} // namespace orvanta
