/*
 * Starts and stops the recorder and moves the finished file to the desktop. The recorder's own
 * state decides what toggle does, so no flag is kept here. toggle and the destructor share
 * stopAndSave, which returns its message as text because one shows a dialog and the other writes
 * to stderr.
 */
#include "orvanta/tools/recording/recording.h"

#include "common/numbered_file.h"

#include <cstdio>
#include <filesystem>

namespace orvanta {

Recording::~Recording() {
  if (!recorder_.isRecording()) return;
  // No window is left to tell the user; the output is the only place to say where the sound went.
  if (std::string problem = stopAndSave(); !problem.empty()) std::fprintf(stderr, "%s\n", problem.c_str());
}

void Recording::toggle() {
  if (!recorder_.isRecording()) {
    if (!recorder_.start()) {
      dialogs_.messageBox("无法开始录音：没有找到可以录音的声音输入设备（麦克风），或者无法创建录音文件。", ui::kIconStop,
                          "温馨提示:");
      return;
    }
    view_.showRecording(true);
    return;
  }
  std::string problem = stopAndSave();
  view_.showRecording(false);
  if (!problem.empty()) dialogs_.messageBox(problem, ui::kIconStop, "温馨提示:");
}

std::string Recording::stopAndSave() {
  const auto recorded = recorder_.stop();
  if (!recorded) return {};
  const std::filesystem::path folder = desktop_.desktopFolder();
  // A failure here needs no message of its own: without the folder the move below fails and is
  // reported.
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const auto saved = common::moveToNewNumberedFile(recorded->file, folder, "录音", ".wav");
  if (!saved)
    return "录音没有保存到桌面：桌面文件夹无法创建或者无法写入。\n录音保存在 " + recorded->file.string();
  // Checked after the move, so a broken-off recording is still kept and the message can name its
  // new place.
  if (!recorded->complete)
    return "录音中途出了问题（声音输入断开或者磁盘写满），只保存了出问题之前的部分：\n" + saved->string();
  return {};
}

} // namespace orvanta
