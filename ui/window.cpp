/*
 * Builds a window's controls and menus from its design and turns key presses and close requests
 * into actions on that model. A key press is tried as a menu shortcut, then as an Alt mnemonic,
 * and is raised as KeyDown only when neither takes it. control() and menuItem() throw
 * std::logic_error for an unknown name, so callers need no null test. Radio buttons report back to
 * the window, which unchecks the rest of their group.
 */
#include "ui/window.h"

#include "ui/shortcut.h"

#include <algorithm>

namespace ui {

namespace {

// The concrete class matters beyond construction: pressKey() and the radio groups cast controls to
// CheckBox, so what is built for RadioButton must stay one.
std::unique_ptr<Control> makeControl(const ControlDesign& d) {
  switch (d.kind) {
  case ControlKind::Label:
  case ControlKind::TransparentLabel: return std::make_unique<Label>(d);
  case ControlKind::Button: return std::make_unique<Button>(d);
  case ControlKind::GroupBox: return std::make_unique<GroupBox>(d);
  case ControlKind::HyperLink: return std::make_unique<HyperLink>(d);
  case ControlKind::CheckBox: return std::make_unique<CheckBox>(d);
  case ControlKind::RadioButton: return std::make_unique<RadioButton>(d);
  case ControlKind::EditBox: return std::make_unique<EditBox>(d);
  case ControlKind::ListBox: return std::make_unique<ListBox>(d);
  case ControlKind::ComboBox: return std::make_unique<ComboBox>(d);
  case ControlKind::TabControl: return std::make_unique<TabControl>(d);
  case ControlKind::ReportList: return std::make_unique<ReportList>(d);
  case ControlKind::Slider: return std::make_unique<Slider>(d);
  case ControlKind::SpinBox: return std::make_unique<SpinBox>(d);
  case ControlKind::StatusBar: return std::make_unique<StatusBar>(d);
  case ControlKind::PictureBox: return std::make_unique<PictureBox>(d);
  case ControlKind::PictureButton: return std::make_unique<PictureButton>(d);
  case ControlKind::HtmlBrowser: return std::make_unique<HtmlBrowser>(d);
  case ControlKind::Timer: return std::make_unique<Timer>(d);
  default: return std::make_unique<Control>(d);
  }
}

// The visible item with this shortcut in the menus that can be reached now; nullptr when none.
MenuItem* shortcutItem(const std::vector<std::unique_ptr<MenuItem>>& items, const EventArgs& key) {
  for (const auto& item : items) {
    if (!item->isVisible() || item->isSeparator()) continue;
    if (item->isMenu()) {
      // A disabled menu shuts its whole subtree off from shortcuts, while a disabled item is still
      // returned: pressKey() then counts the key as used although choose() raises nothing.
      if (!item->isEnabled()) continue;
      if (MenuItem* found = shortcutItem(item->items(), key)) return found;
    } else if (!item->shortcut().empty() && matchesShortcut(item->shortcut(), key)) {
      return item.get();
    }
  }
  return nullptr;
}

} // namespace

MenuItem::MenuItem(const MenuItemDesign& d)
    : name_(d.name.empty() ? d.caption : d.name), caption_(d.caption), checkable_(d.checkable), checked_(false),
      enabled_(d.enabled), visible_(d.visible), shortcut_(d.shortcut) {
  // Goes through setChecked() so that a design that checks an item which is not checkable throws
  // here.
  setChecked(d.checked);
  for (const auto& item : d.items) items_.push_back(std::make_unique<MenuItem>(item));
}

void MenuItem::setChecked(bool checked) {
  if (checked && !checkable_) throw std::logic_error("menu item without a check mark: " + name_);
  set(checked_, checked, Aspect::Checked);
}

bool MenuItem::canOpen() const {
  return enabled_ && std::any_of(items_.begin(), items_.end(), [](const auto& item) { return item->isVisible(); });
}

MenuItem* MenuItem::find(const std::string& name) {
  for (auto& item : items_) {
    // Searches depth first and does not test this item itself. Separators are passed over, as
    // their name may be just the caption "-".
    if (item->name() == name && !item->isSeparator()) return item.get();
    if (MenuItem* found = item->find(name)) return found;
  }
  return nullptr;
}

Window::Window(const WindowDesign& design)
    : design_(design), caption_(design.caption), rect_(design.rect), visible_(design.visible) {
  for (const auto& d : design.controls) {
    controls_.push_back(makeControl(d));
    // The callback keeps this window's address, so the window must not move once built.
    if (d.kind == ControlKind::RadioButton)
      static_cast<CheckBox&>(*controls_.back()).onCheckedForGroup = [this](CheckBox& radio) { checkedInGroup(radio); };
  }
  for (const auto& menu : design.menus) menus_.push_back(std::make_unique<MenuItem>(menu));
}

Control& Window::control(std::string_view name) const {
  for (const auto& c : controls_)
    if (c->name() == name) return *c;
  throw std::logic_error("no control named " + std::string(name));
}

bool Window::has(std::string_view name) const {
  for (const auto& c : controls_)
    if (c->name() == name) return true;
  return false;
}

MenuItem& Window::menuItem(std::string_view name) const {
  for (const auto& menu : menus_) {
    if (menu->name() == name) return *menu;
    if (MenuItem* item = menu->find(std::string(name))) return *item;
  }
  throw std::logic_error("no menu item named " + std::string(name));
}

void Window::requestClose() {
  // A handler takes the decision over: the window then stays open unless the handler closes it.
  if (handles(Event::CloseRequested))
    raise(Event::CloseRequested);
  else
    close();
}

bool Window::pressKey(const EventArgs& key) {
  if (MenuItem* item = shortcutItem(menus_, key)) {
    item->choose();
    return true;
  }
  if (Control* control = mnemonicControl(key)) {
    if (auto* box = dynamic_cast<CheckBox*>(control))
      box->userClick();
    else
      control->click();
    return true;
  }
  raise(Event::KeyDown, key);
  return false;
}

bool Window::isOnShow(const Control& control) const {
  if (!control.isVisible() || !control.isEnabled()) return false;
  if (control.parentName().empty()) return true;
  const Control& parent = this->control(control.parentName());
  // A tab control whose selection is below 0 counts as showing page 0: with selection -1, a
  // control on page 0 can be on show and one on page 1 cannot.
  if (parent.kind() == ControlKind::TabControl &&
      control.tabPage() != std::max(static_cast<const ItemControl&>(parent).selection(), 0))
    return false;
  return isOnShow(parent);
}

Control* Window::mnemonicControl(const EventArgs& key) const {
  // Shift is not tested, so Alt+Shift+S works like Alt+S.
  if (!key.alt || key.control || key.key < 'A' || key.key > 'Z') return nullptr;
  for (const auto& c : controls_) {
    ControlKind kind = c->kind();
    if (kind != ControlKind::Button && kind != ControlKind::CheckBox && kind != ControlKind::RadioButton) continue;
    const std::string& caption = c->caption();
    // Moves on by two characters each time, so a doubled ampersand is not taken for a mnemonic: in
    // "Save && &Quit" the pair at 5 is passed over and the one at 8 gives Q. An ampersand at the
    // very end has no letter and ends the search.
    for (size_t at = caption.find('&'); at != std::string::npos && at + 1 < caption.size(); at = caption.find('&', at + 2)) {
      char letter = caption[at + 1];
      if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
      if (letter == key.key && isOnShow(*c)) return c.get();
    }
  }
  return nullptr;
}

void Window::checkedInGroup(CheckBox& radio) {
  for (const auto& c : controls_) {
    // A group is the radio buttons with the same parent and the same tab page, so pages 0 and 1 of
    // one tab control keep separate choices.
    if (c.get() == &radio || c->kind() != ControlKind::RadioButton || c->parentName() != radio.parentName() ||
        c->tabPage() != radio.tabPage())
      continue;
    static_cast<CheckBox&>(*c).setChecked(false);
  }
}

} // namespace ui
