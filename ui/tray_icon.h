#pragma once
// The icon in the notification area. Raises DoubleClicked (left button) and RightUp (with the
// pointer's screen position); the program pops a menu up with Toolkit::popUpMenu.

#include "ui/element.h"

#include <string>

namespace ui {

class TrayIcon : public Element {
public:
  const std::string& icon() const { return icon_; }
  void setIcon(std::string encodedImage) { set(icon_, std::move(encodedImage), Aspect::Icon); }
  const std::string& tooltip() const { return tooltip_; }
  void setTooltip(std::string tooltip) { set(tooltip_, std::move(tooltip), Aspect::Tooltip); }
  bool isShown() const { return shown_; }
  void show() { set(shown_, true, Aspect::Visible); }
  void remove() { set(shown_, false, Aspect::Visible); }

private:
  std::string icon_;
  std::string tooltip_;
  bool shown_ = false;
};

} // namespace ui
