/*
 * Starts from the shared hidden-window design with an empty rectangle, leaves the size to
 * fullScreen, and adds the panel as the one control.
 */
#include "orvanta/tools/capture/capture_window_design.h"

namespace orvanta {

ui::WindowDesign captureWindowDesign() {
  ui::WindowDesign w = ui::hiddenWindowDesign("capture window", "屏幕截图", {0, 0, 0, 0}, ui::Border::None);
  w.fullScreen = true;
  w.minimizeBox = false;
  w.controls = {{.kind = ui::ControlKind::PictureBox, .name = "图片框1",
                 .rect = {10, 10, kCapturePanelWidth, kCapturePanelHeight}}};
  return w;
}

} // namespace orvanta
