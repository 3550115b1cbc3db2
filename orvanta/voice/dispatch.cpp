/*
 * Decides what a recognized phrase means by testing the program's states in a fixed order: ending,
 * decoy, pause phrase, paused, digit dictation, voice typing, retired phrase, and last the
 * library's commands. The first test that applies settles it, so moving one changes which phrases
 * still work in a given state. Real dispatch and dry run pass through the same tests; the run flag
 * guards the effects, and a new branch must keep to that.
 */
#include "orvanta/voice/dispatch.h"

#include "orvanta/commands/command_description.h"
#include "orvanta/voice/retired_phrases.h"

namespace orvanta {

void Dispatch::logCommand(const std::string& text) { view_.appendLog("[" + text + "]"); }

std::string Dispatch::dispatchRecognition(const std::string& text) {
  std::string done = act(text, true);
  // The observer hears of refused phrases as well.
  if (observer_) observer_(text);
  return done;
}

std::string Dispatch::whatWouldRun(const std::string& text) { return act(text, false); }

// One decision tree serves both the real dispatch and the dry run: with run false nothing is
// done, only said.
std::string Dispatch::act(const std::string& text, bool run) {
  if (execution_.programEnded()) return "程序正在退出";
  // While the conversation listens its questions are its own, even one that is also a command.
  if (control_.isDecoy(text)) return "对话的问题，不执行";
  if (phrases_.matches(kPausePhrase, text)) {
    if (run) {
      control_.pauseControl();
      view_.selectCommandLine(kPausePhrase - 1);
      logCommand(text);
    }
    return "暂停控制";
  }
  // Phrases still arrive while control is paused; they are dropped here until the continue phrase
  // comes.
  if (control_.isPaused()) {
    if (!phrases_.matches(kContinuePhrase, text)) return "控制已暂停，不执行";
    if (run) {
      control_.continueControl();
      view_.selectCommandLine(kContinuePhrase - 1);
      logCommand(text);
    }
    return "继续控制";
  }
  if (view_.digitDictationOn()) {
    // In this mode the list holds the dictated numbers. The first equal line ends the search, so a
    // repeated number is typed once.
    for (const auto& line : view_.commandLines()) {
      if (line != text) continue;
      if (run) typing_.typeWhenUnmatched(text);
      return "专录数字：输入 " + text;
    }
    return "专录数字中，不执行";
  }
  if (view_.mode() == Mode::Typing) return actWhileTyping(text, run);
  // Not reached in voice typing, where the same words are ordinary text. The ordinal is checked
  // against the list size because a library may be shorter, say 50 phrases for ordinal 64.
  if (auto retired = retiredPhrase(text, phrases_.phrases()))
    return retired->ordinal <= phrases_.size() ? "旧说法，不执行：请说“" + phrases_.element(retired->ordinal) + "”"
                                               : "旧说法，不执行";
  return runCommands(text, run);
}

std::string Dispatch::actWhileTyping(const std::string& text, bool run) {
  if (phrases_.matches(kVoiceControlPhrase, text)) {
    if (run) {
      view_.setMode(Mode::Control);
      view_.selectCommandLine(kVoiceControlPhrase - 1);
      logCommand(text);
    }
    return "切换到语音控制";
  }
  if (phrases_.matches(kMixedModePhrase, text)) {
    if (run) {
      view_.setMode(Mode::Mixed);
      view_.selectCommandLine(kMixedModePhrase - 1);
      logCommand(text);
    }
    return "切换到混合模式";
  }
  if (phrases_.matches(kStopPhrase, text)) {
    if (run) {
      logCommand(text);
      control_.stopControl();
    }
    return "停止控制";
  }
  if (view_.chatRelayOn()) {
    if (phrases_.matches(kChatSendPhrase, text)) {
      if (run) typing_.clickChatSend();
      return "发送聊天消息";
    }
    if (run) typing_.relayToChat(text);
    return "转发到聊天窗口：" + text;
  }
  if (run) typing_.typeInTypingMode(text);
  return "语音打字：输入 " + text;
}

// Several records may share a phrase. If 10 and 70 do and 10 is a built-in that does not quit,
// both run and the result names both; if 10 opens a file, the search ends there.
std::string Dispatch::runCommands(const std::string& text, bool run) {
  std::string done;
  for (int k = 1; k <= library_.recordCount(); ++k) {
    if (!phrases_.matches(k, text)) continue;
    const int cursor = library_.currentOrdinal();
    // Reading and executing both use the library's current record; a dry run puts the cursor back
    // afterwards.
    library_.goTo(k);
    done += (done.empty() ? "" : "；") + ("第" + std::to_string(k) + "条命令：" + describeCommand(library_.readRecord()));
    if (!run) {
      library_.goTo(cursor);
      continue;
    }
    logCommand(text);
    view_.selectCommandLine(k - 1);
    if (execution_.executeCommand(library_, k) || execution_.programEnded()) return done;
  }
  // A match, even a key record that pressed nothing, keeps the phrase from being typed in mixed
  // mode.
  if (!done.empty()) return done;
  if (view_.mode() != Mode::Mixed) return "没有对应的命令";
  if (view_.chatRelayOn()) {
    if (run) typing_.relayToChat(text);
    return "转发到聊天窗口：" + text;
  }
  if (run) typing_.typeWhenUnmatched(text);
  return "混合模式：输入 " + text;
}

} // namespace orvanta
