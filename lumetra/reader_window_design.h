/*
 * Supplies the designs of Lumetra's reader and voice settings windows.
 */
#pragma once

#include "ui/design.h"

namespace lumetra {

ui::WindowDesign readerWindowDesign();
ui::WindowDesign voiceSettingsWindowDesign();

} // namespace lumetra
