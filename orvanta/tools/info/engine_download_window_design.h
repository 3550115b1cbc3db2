#pragma once

#include "ui/design.h"

#include <string>

namespace orvanta {

// The help page (help/<name>.htm) that explains installing the speech engines.
inline constexpr const char* kInstallGuidePage = "安装指南";

ui::WindowDesign engineDownloadWindowDesign();

// The target the design gives the links to the installation guide.
std::string installGuideLink();

} // namespace orvanta
