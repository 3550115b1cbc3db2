#pragma once
// What the voice loop sees of the main window and asks of it: the switches the user sets, the
// control state on the control menu and the status bar, the log and the command list. The
// main window implements it over its controls; nothing else knows their names.

#include "orvanta/commands/phrase_list.h"

#include <functional>
#include <string>
#include <vector>

namespace orvanta {

enum class Mode { Typing, Control, Mixed };

// The main window's controls whose clicks (or ticks) the voice loop handles.
enum class MainControl {
  StartControl,
  PauseControl,
  ContinueControl,
  StopControl,
  RecognitionLog,
  English,
  Chinese,
  ChatRelay,
  ChatDetectionTimer,
  DigitDictation,
  VoiceTraining,
  EditCommands,
  CustomMenus,
  ReadAloud,
  Conversation,
  ScreenCapture,
  Recording,
  Calendar,
  Quenwick,
  UserGuide,
  // The five items of "动画演示", in order.
  DemoUnpacking,
  DemoInstallingEngines,
  DemoSettings,
  DemoAddingCommands,
  DemoDemonstration,
  UpdateCheck,
  Website,
  Feedback,
  Dictionary,
  Translation,
  HistoryToday,
  Weather,
  ChooseSpeaker,
  BackUpTraining,
};

class MainView {
public:
  virtual ~MainView() = default;

  virtual void on(MainControl control, std::function<void()> handler) = 0;

  virtual Mode mode() const = 0;
  virtual void setMode(Mode mode) = 0;
  virtual bool isChinese() const = 0;
  virtual bool chatRelayOn() const = 0;
  virtual bool digitDictationOn() const = 0;
  virtual void setDigitDictationOn(bool on) = 0;

  // The state pane of the status bar.
  virtual std::string stateText() const = 0;
  virtual void setStateText(const std::string& text) = 0;
  // Which of the four control commands (start, pause, continue, stop) can be chosen.
  virtual void enableControlCommands(bool start, bool pause, bool resume, bool stop) = 0;
  virtual bool canStartControl() const = 0;

  // Adds the line and a line end to the log.
  virtual void appendLog(const std::string& line) = 0;
  virtual bool logHasFocus() const = 0;

  virtual CommandListBox& commandList() = 0;
  virtual const std::vector<std::string>& commandLines() const = 0;
  virtual void selectCommandLine(int line) = 0;

  // 0 stops the chat detection timer.
  virtual void setChatDetectionInterval(int milliseconds) = 0;
};

} // namespace orvanta
