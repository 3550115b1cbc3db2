#pragma once
// The main window's own commands that built-in actions run.

namespace orvanta {

class WindowCommands {
public:
  virtual ~WindowCommands() = default;

  virtual void setCommandListShown(bool shown) = 0;
  virtual void toggleVisibility() = 0;
  virtual void toggleOnTop() = 0;
  virtual void quit() = 0;
  virtual void nextSkin() = 0;
  // Moves the volume slider by a tenth of its range (up or down) and applies it.
  virtual void stepVolume(bool up) = 0;
  // Activates the hyperlink kept hidden on the main window's picture.
  virtual void activateHiddenLink() = 0;
};

} // namespace orvanta
