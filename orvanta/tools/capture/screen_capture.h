#pragma once
// The screen capture command: it freezes the screen, lets the user take a part of it in the
// overlay, and saves that part as a new numbered JPEG file on the desktop ("截图1.jpg", ...);
// the picture also goes to the clipboard. Started again while the overlay shows, it does
// nothing.

#include "orvanta/tools/capture/capture_window.h"
#include "orvanta/voice/tool_window.h"
#include "platform/clipboard.h"
#include "platform/desktop.h"
#include "platform/screen.h"
#include "ui/toolkit.h"

namespace orvanta {

class ScreenCapture : public ToolWindow {
public:
  ScreenCapture(ui::Toolkit& toolkit, platform::Screen& screen, platform::Clipboard& clipboard,
                platform::Desktop& desktop);

  // Freezes the screen a moment later, once the menu that asked for it has left the screen and
  // the windows under it have painted again.
  void open() override;

private:
  void capture();
  void save(const common::RgbImage& picture);

  ui::Toolkit& toolkit_;
  platform::Screen& screen_;
  platform::Clipboard& clipboard_;
  platform::Desktop& desktop_;
  CaptureWindow window_;
  bool starting_ = false;
};

} // namespace orvanta
