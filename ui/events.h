#pragma once
// Events raised by windows, controls, menu items, timers and the tray icon.

#include <functional>

namespace ui {

enum class Event {
  Created,        // window: built, before it is first shown
  Destroying,     // window: about to be destroyed
  CloseRequested, // window: the user asked the frame to close
  Activated,
  Deactivated,
  Clicked,        // button, check box, radio button, menu item, hyperlink, tray single click
  DoubleClicked,  // list row, label, tray icon (left button)
  Changed,        // selection or content changed (list, combo, edit box, tab page)
  SliderMoved,
  TimerTick,
  KeyDown,
  MouseDown,
  MouseMove,
  MouseUp,
  RightUp,        // right button released (tray icon: also the context-menu key)
  MouseCaptureLost, // window: the mouse capture ended, though the program did not release it
  Paint,          // window, picture box: about to paint its drawing
  Loaded,         // web page: loaded
  LoadFailed,     // web page: could not be loaded
};

enum class MouseButton { None, Left, Right, Middle };

struct EventArgs {
  int x = 0;     // mouse events: client (or screen, for the tray) position
  int y = 0;
  MouseButton button = MouseButton::None;
  int key = 0;   // KeyDown: Windows virtual-key code
  bool shift = false;
  bool control = false;
  bool alt = false;
};

using Handler = std::function<void(const EventArgs&)>;

} // namespace ui
