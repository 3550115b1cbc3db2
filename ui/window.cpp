#include "ui/window.h"

namespace ui {

namespace {

std::unique_ptr<Control> makeControl(const ControlDesign& d) {
  switch (d.kind) {
  case ControlKind::HyperLink: return std::make_unique<HyperLink>(d);
  case ControlKind::CheckBox:
  case ControlKind::RadioButton: return std::make_unique<CheckBox>(d);
  case ControlKind::EditBox: return std::make_unique<EditBox>(d);
  case ControlKind::ListBox:
  case ControlKind::ComboBox:
  case ControlKind::TabControl: return std::make_unique<ItemControl>(d);
  case ControlKind::ReportList: return std::make_unique<ReportList>(d);
  case ControlKind::Slider: return std::make_unique<Slider>(d);
  case ControlKind::StatusBar: return std::make_unique<StatusBar>(d);
  case ControlKind::PictureBox: return std::make_unique<PictureBox>(d);
  case ControlKind::HtmlBrowser: return std::make_unique<HtmlBrowser>(d);
  case ControlKind::Timer: return std::make_unique<Timer>(d);
  default: return std::make_unique<Control>(d);
  }
}

} // namespace

MenuItem::MenuItem(const MenuItemDesign& d)
    : name_(d.name.empty() ? d.caption : d.name), caption_(d.caption), checked_(d.checked), enabled_(d.enabled),
      visible_(d.visible), shortcut_(d.shortcut) {
  for (const auto& item : d.items) items_.push_back(std::make_unique<MenuItem>(item));
}

MenuItem* MenuItem::find(const std::string& name) {
  for (auto& item : items_) {
    if (item->name() == name && !item->isSeparator()) return item.get();
    if (MenuItem* found = item->find(name)) return found;
  }
  return nullptr;
}

Window::Window(const WindowDesign& design)
    : design_(design), caption_(design.caption), rect_(design.rect), visible_(design.visible) {
  for (const auto& d : design.controls) {
    controls_.push_back(makeControl(d));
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

void Window::checkedInGroup(CheckBox& radio) {
  for (const auto& c : controls_) {
    if (c.get() == &radio || c->kind() != ControlKind::RadioButton || c->parentName() != radio.parentName() ||
        c->tabPage() != radio.tabPage())
      continue;
    static_cast<CheckBox&>(*c).setChecked(false);
  }
}

} // namespace ui
