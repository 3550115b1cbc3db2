/*
 * Looks for the program file before running it, so that a missing file and a failed start get
 * different messages; with the error_code, a failed lookup counts as missing instead of throwing.
 */
#include "orvanta/tools/companion/quenwick_start.h"

namespace orvanta {

void startQuenwick(platform::Shell& shell, ui::Dialogs& dialogs, const std::filesystem::path& programFolder) {
  const std::filesystem::path program = programFolder / kQuenwickProgram;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(program, ec)) {
    dialogs.messageBox("没有找到定时关机程序 Quenwick：\n" + program.string(), ui::kIconStop, "温馨提示:");
    return;
  }
  if (!shell.run({program.string()}))
    dialogs.messageBox("定时关机程序 Quenwick 没有能启动：\n" + program.string(), ui::kIconStop, "温馨提示:");
}

} // namespace orvanta
