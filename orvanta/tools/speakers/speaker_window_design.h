#pragma once

#include "ui/design.h"

namespace orvanta {

// The speaker profiles: the list, use and delete, a new profile, backup and restore.
ui::WindowDesign speakerWindowDesign();

} // namespace orvanta
