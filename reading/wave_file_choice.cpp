/*
 * Turns the save dialog's answer into a path ending in ".wav", asking about replacement itself
 * only when it had to complete the name.
 */
#include "reading/wave_file_choice.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace reading {

std::string withWaveExtension(const std::string& path) {
  // Below four characters size() - 4 would wrap around, so a short path is compared whole.
  std::string ending = path.size() >= 4 ? path.substr(path.size() - 4) : path;
  std::transform(ending.begin(), ending.end(), ending.begin(), [](unsigned char c) { return std::tolower(c); });
  return ending == ".wav" ? path : path + ".wav";
}

std::optional<std::string> chooseWaveFile(ui::Dialogs& dialogs) {
  auto chosen = dialogs.saveFile(kWaveFilter);
  if (!chosen) return std::nullopt;
  std::string path = withWaveExtension(*chosen);
  std::error_code error;
  // With the error code exists does not throw; a failed check counts as no file.
  if (path != *chosen && std::filesystem::exists(path, error)) {
    std::string question = "文件 " + path + " 已经存在。\r\n要替换它吗？";
    if (dialogs.messageBox(question, ui::kYesNo | ui::kIconQuestion, "询问:") != ui::kAnswerYes) return std::nullopt;
  }
  return path;
}

} // namespace reading
