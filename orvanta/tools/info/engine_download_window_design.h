#pragma once

#include "ui/design.h"

namespace orvanta {

ui::WindowDesign engineDownloadWindowDesign();

} // namespace orvanta
