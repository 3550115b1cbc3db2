/*
 * Starts, pauses, stops and switches the recognizer, and shows its state in the menu, status bar
 * and tray. A start can fail at once, or later when the engine reports that it could not load;
 * start_ keeps what was shown before, so that the later failure can be undone. The recognizer is
 * given more than the commands: heardPhrases() adds retired phrases and decoys, so a phrase heard
 * is not always a command.
 */
#include "orvanta/voice/voice_control.h"

#include "orvanta/settings/program_identity.h"
#include "orvanta/voice/retired_phrases.h"

#include <algorithm>
#include <utility>

namespace orvanta {

VoiceControl::VoiceControl(MainView& view, ui::TrayIcon& tray, ui::Dialogs& dialogs,
                           speech::Recognizer& recognizer, const PhraseList& phrases, Icons icons,
                           std::function<void()> showEngineHints)
    : view_(view), tray_(tray), dialogs_(dialogs), recognizer_(recognizer), phrases_(phrases),
      icons_(std::move(icons)), showEngineHints_(std::move(showEngineHints)) {
  view_.on(MainControl::StartControl, [this] { startControl(); });
  view_.on(MainControl::PauseControl, [this] { pauseControl(); });
  view_.on(MainControl::ContinueControl, [this] { continueControl(); });
  view_.on(MainControl::StopControl, [this] { stopControl(); });
  view_.on(MainControl::English, [this] { switchLanguage(speech::kEnglish); });
  view_.on(MainControl::Chinese, [this] { switchLanguage(speech::kChinese); });
  recognizer_.setLoadFailureHandler([this](const std::string&) { engineFailedToLoad(); });
  recognizer_.setLoadedHandler([this](const std::vector<std::string>& unsayable) { engineLoaded(unsayable); });
}

int VoiceControl::language() const { return view_.isChinese() ? speech::kChinese : speech::kEnglish; }

void VoiceControl::startControl() {
  int lang = language();
  // Given before the start, so that listening begins with the current phrases.
  recognizer_.setPhraseList(heardPhrases());
  if (!recognizer_.start(lang)) {
    // A reported audio problem explains the failure; with none, it is put down to a missing
    // engine.
    std::string noAudio = recognizer_.audioInputProblem();
    if (noAudio.empty())
      reportMissingEngine(lang);
    else
      dialogs_.messageBox("没有可用的声音输入（麦克风），无法开始控制。请接好麦克风，确认声音服务在运行，然后再开始控制。\n（" +
                          noAudio + "）");
    return;
  }
  // shown() must run before show(Row::Running), or a later load failure would restore the running
  // state.
  start_ = Start{lang, shown()};
  show(Row::Running);
}

void VoiceControl::reportMissingEngine(int lang) {
  dialogs_.messageBox(lang == speech::kEnglish ? "您的电脑没有安装 英文识别引擎, 请下载安装后再开始控制"
                                               : "您的电脑没有安装 英文识别引擎 和 中文识别补丁, 请下载安装后再开始控制");
  showEngineHints_();
}

// The recognizer has stopped. After a language switch this is ignored, as the switch ignores a
// start that fails at once.
void VoiceControl::engineFailedToLoad() {
  if (!start_) return;
  // Emptying start_ makes a second failure report for the same start do nothing.
  Start failed = *std::exchange(start_, std::nullopt);
  restore(failed.before);
  reportMissingEngine(failed.language);
}

// Listening goes on, for a language switch may follow, but the user is told why nothing is heard.
void VoiceControl::engineLoaded(const std::vector<std::string>& unsayable) {
  const auto& commands = phrases_.phrases();
  // The list may also hold retired phrases and decoys, so only entries that are commands count.
  // With 60 different commands, 60 unsayable ones bring the message and 59 do not.
  auto unsayableCommands = std::count_if(unsayable.begin(), unsayable.end(), [&](const std::string& phrase) {
    return std::find(commands.begin(), commands.end(), phrase) != commands.end();
  });
  // The test for zero covers an empty command list, where 0 < 0 is false and the message would
  // otherwise appear.
  if (unsayableCommands == 0 || static_cast<std::size_t>(unsayableCommands) < commands.size()) return;
  dialogs_.messageBox(language() == speech::kEnglish
                          ? "命令列表中没有一条命令能用英文说出，英文控制听不出任何命令。请改用中文控制，或添加英文命令。"
                          : "命令列表中没有一条命令能用中文说出，中文控制听不出任何命令。请改用英文控制，或添加中文命令。");
}

// Only the display changes: the recognizer is left running, or the continue phrase could not be
// heard.
void VoiceControl::pauseControl() { show(Row::Paused); }
void VoiceControl::continueControl() { show(Row::Running); }

void VoiceControl::stopControl() {
  // If the recognizer does not stop, start_ and the display stay as they were. After a successful
  // stop, start_ is cleared so that a late load failure is ignored.
  if (!recognizer_.stop()) {
    dialogs_.messageBox("停止语音识别失败");
    return;
  }
  start_.reset();
  show(Row::Stopped);
}

void VoiceControl::phraseListChanged() {
  // When isPresent() is false nothing is sent; startControl() hands over a freshly built list
  // anyway.
  if (isPresent()) recognizer_.setPhraseList(heardPhrases());
}

void VoiceControl::setDecoys(std::vector<std::string> decoys) {
  // An unchanged set of decoys does not make the recognizer take its list again.
  if (decoys == decoys_) return;
  decoys_ = std::move(decoys);
  phraseListChanged();
}

bool VoiceControl::isDecoy(const std::string& phrase) const {
  return std::find(decoys_.begin(), decoys_.end(), phrase) != decoys_.end();
}

// A retired phrase or a decoy that is also a command phrase is listened for once.
std::vector<std::string> VoiceControl::heardPhrases() const {
  // Commands come first, in their own order; the additions follow them.
  std::vector<std::string> heard = phrases_.phrases();
  auto listen = [&heard](std::string_view phrase) {
    if (std::find(heard.begin(), heard.end(), phrase) == heard.end()) heard.emplace_back(phrase);
  };
  for (const auto& retired : kRetiredPhrases) listen(retired.said);
  for (const auto& decoy : decoys_) listen(decoy);
  return heard;
}

void VoiceControl::switchLanguage(int lang) {
  if (!isPresent()) return;
  // Cleared before the restart, so that a load failure in the new language leaves the display
  // alone.
  start_.reset();
  recognizer_.stop();
  recognizer_.start(lang);
}

void VoiceControl::show(Row row) {
  // The flags stand for start, pause, continue and stop: the paused row gives false, false, true,
  // true.
  view_.enableControlCommands(row == Row::Stopped, row == Row::Running, row == Row::Paused, row != Row::Stopped);
  std::string_view text = row == Row::Running ? kStateRunning : row == Row::Paused ? kStatePaused : kStateStopped;
  view_.setStateText(std::string(text));
  tray_.setIcon(row == Row::Running ? icons_.active : icons_.idle);
  tray_.setTooltip(std::string(kProgramTitle) + "\r\n" + std::string(text));
}

VoiceControl::Shown VoiceControl::shown() const { return {view_.stateText(), tray_.icon(), tray_.tooltip()}; }

void VoiceControl::restore(const Shown& shown) {
  // Shown does not hold the menu's state, so it is worked out from the status text. A text that is
  // neither running nor paused counts as stopped, which leaves only start to choose.
  bool running = shown.stateText == kStateRunning, paused = shown.stateText == kStatePaused;
  view_.enableControlCommands(!running && !paused, running, paused, running || paused);
  view_.setStateText(shown.stateText);
  tray_.setIcon(shown.icon);
  tray_.setTooltip(shown.tooltip);
}

} // namespace orvanta
