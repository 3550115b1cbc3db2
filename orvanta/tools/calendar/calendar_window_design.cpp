/*
 * Describes a fixed-border window whose one picture box must keep the name CalendarWindow looks it
 * up by.
 */
#include "orvanta/tools/calendar/calendar_window_design.h"

namespace orvanta {

ui::WindowDesign calendarWindowDesign() {
  ui::WindowDesign w = ui::hiddenWindowDesign("calendar window", "万年历", {50, 50, 371, 286}, ui::Border::Fixed);
  w.controls = {{.kind = ui::ControlKind::PictureBox, .name = "农历月历1", .rect = {0, 0, 365, 262}}};
  return w;
}

} // namespace orvanta
