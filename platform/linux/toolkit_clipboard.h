#pragma once
// The clipboard as this process's own GTK holds it. Text copied from one of the program's edit
// boxes is owned by a GTK window of this process, and GTK answers requests for it on the
// user-interface thread: that thread cannot ask for it over the X server and wait for the
// answer. GTK hands it over from memory instead. Call these on the thread GTK runs on.

#include "common/rgb_image.h"

#include <optional>
#include <string>

namespace platform {

// False when GTK is not open in this process or a window of another program owns the clipboard.
bool toolkitOwnsClipboard();
// What the owning GTK window offers; empty or nullopt when it offers no text or no picture.
std::string toolkitClipboardText();
std::optional<common::RgbImage> toolkitClipboardImage();

} // namespace platform
