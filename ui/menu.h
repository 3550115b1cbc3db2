#pragma once

#include "ui/design.h"
#include "ui/element.h"

#include <memory>
#include <string>
#include <vector>

namespace ui {

class MenuItem : public Element {
public:
  explicit MenuItem(const MenuItemDesign& design);

  const std::string& name() const { return name_; }
  bool isSeparator() const { return caption_ == "-"; }
  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& caption) { set(caption_, caption, Aspect::Caption); }
  // Only a checkable item shows a check mark; checking another is a programming error and
  // throws std::logic_error.
  bool isCheckable() const { return checkable_; }
  bool isChecked() const { return checked_; }
  void setChecked(bool checked);
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { set(enabled_, enabled, Aspect::Enabled); }
  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { set(visible_, visible, Aspect::Visible); }
  const std::string& shortcut() const { return shortcut_; }

  const std::vector<std::unique_ptr<MenuItem>>& items() const { return items_; }
  bool isMenu() const { return !items_.empty(); }
  // A menu opens when it is enabled and shows at least one item: with all its items hidden it
  // is shown disabled, never as an empty box.
  bool canOpen() const;
  // The item with this name anywhere below this one; nullptr when there is none.
  MenuItem* find(const std::string& name);

  // A user's choice: raises Clicked unless the item is disabled.
  void choose() {
    if (enabled_) raise(Event::Clicked);
  }

private:
  std::string name_;
  std::string caption_;
  bool checkable_;
  bool checked_;
  bool enabled_;
  bool visible_;
  std::string shortcut_;
  std::vector<std::unique_ptr<MenuItem>> items_;
};

} // namespace ui
