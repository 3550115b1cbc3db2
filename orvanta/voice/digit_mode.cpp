/*
 * Swaps what is listened for between the library's commands and a range of numbers, emptying the
 * phrase list and the visible command list at each click before filling both from one source, so
 * the two kinds never mix.
 */
#include "orvanta/voice/digit_mode.h"

#include "orvanta/commands/digit_dictation.h"

namespace orvanta {

DigitMode::DigitMode(MainView& view, ToolWindow& rangeWindow, ui::Dialogs& dialogs, const SettingsFile& settings,
                     std::filesystem::path programFolder, CommandLibrary& library, PhraseList& phrases)
    : view_(view), rangeWindow_(rangeWindow), dialogs_(dialogs), settings_(settings),
      programFolder_(std::move(programFolder)), library_(library), phrases_(phrases) {
  view_.on(MainControl::DigitDictation, [this] { switchMode(); });
}

void DigitMode::loadCommands() {
  // An empty string means the load has no problem to report.
  std::string problem = loadPhraseList(library_, programFolder_, phrases_, view_.commandList());
  if (!problem.empty()) dialogs_.messageBox(problem, ui::kIconStop, "温馨提示:");
}

void DigitMode::switchMode() {
  unloadPhraseList(library_, phrases_, view_.commandList());
  if (!view_.digitDictationOn()) {
    loadCommands();
    return;
  }
  // Must come before the settings are read: it returns after the range window is closed, so the
  // values below are the ones just stored.
  rangeWindow_.open();
  auto numbers = dictationNumbers(settings_.read(settings::kDigitRangeStart), settings_.read(settings::kDigitRangeEnd),
                                  settings_.read(settings::kDigitRangeStep));
  if (auto* refusal = std::get_if<std::string>(&numbers)) {
    // Refused: the box is cleared again and the commands come back, as before the click.
    dialogs_.messageBox(*refusal, ui::kIconInformation, "提示:");
    view_.setDigitDictationOn(false);
    loadCommands();
    return;
  }
  for (auto& number : std::get<std::vector<std::string>>(numbers)) {
    // The line is added before the move, which leaves number without a dependable value. Both
    // lists take the numbers in the same order.
    view_.commandList().addLine(number);
    phrases_.append(std::move(number));
  }
}

} // namespace orvanta
