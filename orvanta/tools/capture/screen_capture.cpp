/*
 * Carries one capture from the command to the file: open() schedules capture() after a short
 * delay, capture() runs the modal overlay on the frozen screen, and save() encodes and writes the
 * part taken. starting_ covers the delay and window_.isOpen() the overlay, so a repeated command
 * is dropped during either. Leaving the overlay without taking a part ends the run silently.
 */
#include "orvanta/tools/capture/screen_capture.h"

#include "common/numbered_file.h"
#include "orvanta/shell/artwork.h"

#include <system_error>

namespace orvanta {

namespace {

// Long enough for the windows under the menu that started the capture to have painted again.
constexpr int kScreenSettlesMs = 150;

} // namespace

ScreenCapture::ScreenCapture(ui::Toolkit& toolkit, platform::Screen& screen, platform::Clipboard& clipboard,
                             platform::Desktop& desktop)
    : toolkit_(toolkit), screen_(screen), clipboard_(clipboard), desktop_(desktop),
      window_(toolkit, CaptureColours{}, std::string(artwork::kCaptureCursor), std::string(artwork::kCapturePanel)) {}

void ScreenCapture::open() {
  if (window_.isOpen() || starting_) return;
  starting_ = true;
  toolkit_.postAfter(kScreenSettlesMs, [this] {
    starting_ = false;
    capture();
  });
}

void ScreenCapture::capture() {
  const auto frozen = screen_.capture();
  if (!frozen) {
    toolkit_.dialogs().messageBox("无法读取屏幕画面，不能截图。", ui::kIconStop, "提示:");
    return;
  }
  const auto taken = window_.run(*frozen);
  if (!taken) return;
  clipboard_.setImage(*taken); // a convenience: the saved file does not depend on it
  save(*taken);
}

void ScreenCapture::save(const common::RgbImage& picture) {
  const std::filesystem::path folder = desktop_.desktopFolder();
  std::error_code ignored;
  // The error is ignored because a folder that could not be made shows up as a failed write below.
  std::filesystem::create_directories(folder, ignored);
  const std::string jpeg = screen_.encodeJpeg(picture);
  // An empty encoding counts as a failure, so no empty file is written.
  if (!jpeg.empty() && common::writeNewNumberedFile(folder, "截图", ".jpg", jpeg)) return;
  toolkit_.dialogs().messageBox("截图没有保存：不能在桌面文件夹“" + folder.string() + "”里写入文件。",
                                ui::kIconStop, "提示:");
}

} // namespace orvanta
