#include "ui/wx/menu_bar_peer.h"

#include "ui/wx/text.h"

#include <algorithm>

namespace ui::wx {

wxString menuLabel(const MenuItem& item) {
  wxString label = toWx(item.caption());
  if (!item.shortcut().empty()) label << '\t' << toWx(item.shortcut());
  return label;
}

MenuItemPeer::MenuItemPeer(MenuItem& model, wxMenuBar& bar, std::vector<MenuItemPeer*>& siblings)
    : model_(model), bar_(&bar), submenu_(new wxMenu), siblings_(siblings) {
  siblings_.push_back(this);
  bar_->Append(submenu_, menuLabel(model_));
}

MenuItemPeer::MenuItemPeer(MenuItem& model, wxMenu& container, int id, std::vector<MenuItemPeer*>& siblings)
    : model_(model), container_(&container), siblings_(siblings) {
  siblings_.push_back(this);
  if (model_.isSeparator()) {
    item_ = new wxMenuItem(container_, wxID_SEPARATOR, wxEmptyString, wxEmptyString, wxITEM_SEPARATOR);
  } else if (!model_.items().empty()) {
    submenu_ = new wxMenu;
    item_ = new wxMenuItem(container_, id, menuLabel(model_), wxEmptyString, wxITEM_NORMAL, submenu_);
  } else {
    // Any item may get a check mark at run time, and wx cannot turn a plain item into one.
    item_ = new wxMenuItem(container_, id, menuLabel(model_), wxEmptyString, wxITEM_CHECK);
  }
  container_->Append(item_);
}

MenuItemPeer::~MenuItemPeer() {
  model_.attach(nullptr);
  if (attached_) return; // its menu owns it
  if (item_)
    delete item_;
  else
    delete submenu_;
}

int MenuItemPeer::position() const {
  int position = 0;
  for (MenuItemPeer* sibling : siblings_) {
    if (sibling == this) break;
    if (sibling->attached_) ++position;
  }
  return position;
}

void MenuItemPeer::detach() {
  if (!attached_) return;
  if (bar_)
    bar_->Remove(static_cast<size_t>(position()));
  else
    container_->Remove(item_);
  attached_ = false;
}

void MenuItemPeer::attach() {
  if (attached_) return;
  attached_ = true;
  if (bar_)
    bar_->Insert(static_cast<size_t>(position()), submenu_, menuLabel(model_));
  else
    container_->Insert(static_cast<size_t>(position()), item_);
  applyState();
}

void MenuItemPeer::applyState() {
  if (!attached_) return;
  if (bar_) {
    const auto pos = static_cast<size_t>(position());
    bar_->SetMenuLabel(pos, menuLabel(model_));
    bar_->EnableTop(pos, model_.isEnabled());
    return;
  }
  if (model_.isSeparator()) return;
  item_->SetItemLabel(menuLabel(model_));
  item_->Enable(model_.isEnabled());
  if (item_->IsCheckable()) item_->Check(model_.isChecked());
}

void MenuItemPeer::restoreCheckMark() {
  if (attached_ && item_ && item_->IsCheckable() && item_->IsChecked() != model_.isChecked())
    item_->Check(model_.isChecked());
}

void MenuItemPeer::update(Aspect aspect) {
  if (aspect == Aspect::Visible) {
    if (model_.isVisible())
      attach();
    else
      detach();
  } else {
    applyState();
  }
}

MenuBarPeer::MenuBarPeer(const std::vector<std::unique_ptr<MenuItem>>& menus, wxFrame& frame) {
  if (menus.empty()) return;
  auto* bar = new wxMenuBar;
  auto& tops = *siblingLists_.emplace_back(std::make_unique<std::vector<MenuItemPeer*>>());
  for (const auto& menu : menus) {
    auto& peer = *peers_.emplace_back(std::make_unique<MenuItemPeer>(*menu, *bar, tops));
    build(menu->items(), *peer.submenu(), *siblingLists_.emplace_back(std::make_unique<std::vector<MenuItemPeer*>>()));
  }
  frame.SetMenuBar(bar);
  for (auto& peer : peers_) {
    peer->update(Aspect::Caption); // check marks and enabled flags need the items in place
    if (!peer->model().isVisible()) peer->update(Aspect::Visible);
    peer->model().attach(peer.get());
  }
}

void MenuBarPeer::build(const std::vector<std::unique_ptr<MenuItem>>& items, wxMenu& menu,
                        std::vector<MenuItemPeer*>& siblings) {
  for (const auto& item : items) {
    const int id = kFirstMenuId + static_cast<int>(peers_.size());
    auto& peer = *peers_.emplace_back(std::make_unique<MenuItemPeer>(*item, menu, id, siblings));
    byId_[id] = &peer;
    if (peer.submenu())
      build(item->items(), *peer.submenu(),
            *siblingLists_.emplace_back(std::make_unique<std::vector<MenuItemPeer*>>()));
  }
}

MenuBarPeer::~MenuBarPeer() { detach(); }

void MenuBarPeer::detach() {
  for (auto& peer : peers_) peer->model().attach(nullptr);
}

bool MenuBarPeer::choose(int id) {
  auto it = byId_.find(id);
  if (it == byId_.end()) return false;
  it->second->restoreCheckMark();
  it->second->model().choose();
  return true;
}

std::unique_ptr<wxMenu> buildPopupMenu(const MenuItem& menu, std::map<int, MenuItem*>& items) {
  auto popup = std::make_unique<wxMenu>();
  for (const auto& item : menu.items()) {
    if (!item->isVisible()) continue;
    if (item->isSeparator()) {
      popup->AppendSeparator();
      continue;
    }
    const int id = kFirstMenuId + static_cast<int>(items.size());
    items[id] = item.get();
    wxMenuItem* entry = nullptr;
    if (!item->items().empty())
      entry = popup->AppendSubMenu(buildPopupMenu(*item, items).release(), menuLabel(*item));
    else
      entry = popup->AppendCheckItem(id, menuLabel(*item));
    entry->Enable(item->isEnabled());
    if (entry->IsCheckable()) entry->Check(item->isChecked());
  }
  return popup;
}

} // namespace ui::wx
