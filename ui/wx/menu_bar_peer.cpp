/*
 * Mirrors a tree of MenuItem models in a wx menu bar, and builds popup menus from the same models.
 * MenuBarPeer creates a peer for every item, hidden ones included, then takes the hidden ones out.
 * Later model changes reach the peers through update, and a chosen id finds its model through
 * byId_. Popup menus have no peers: they are a snapshot, with hidden items left out.
 */
#include "ui/wx/menu_bar_peer.h"

#include "ui/wx/text.h"

#include <algorithm>

namespace ui::wx {

wxString menuLabel(const MenuItem& item) {
  wxString label = toWx(item.caption());
  // wx reads what follows the tab as the accelerator.
  if (!item.shortcut().empty()) label << '\t' << toWx(item.shortcut());
  return label;
}

MenuItemPeer::MenuItemPeer(MenuItem& model, wxMenuBar& bar, std::vector<MenuItemPeer*>& siblings)
    : model_(model), bar_(&bar), submenu_(new wxMenu), siblings_(siblings) {
  siblings_.push_back(this);
  bar_->Append(submenu_, menuLabel(model_));
}

MenuItemPeer::MenuItemPeer(MenuItem& model, wxMenu& container, int id, std::vector<MenuItemPeer*>& siblings,
                           MenuItemPeer& parent)
    : model_(model), container_(&container), siblings_(siblings), parent_(&parent) {
  siblings_.push_back(this);
  if (model_.isSeparator()) {
    item_ = new wxMenuItem(container_, wxID_SEPARATOR, wxEmptyString, wxEmptyString, wxITEM_SEPARATOR);
  } else if (!model_.items().empty()) {
    submenu_ = new wxMenu;
    item_ = new wxMenuItem(container_, id, menuLabel(model_), wxEmptyString, wxITEM_NORMAL, submenu_);
  } else {
    item_ = new wxMenuItem(container_, id, menuLabel(model_), wxEmptyString,
                           model_.isCheckable() ? wxITEM_CHECK : wxITEM_NORMAL);
  }
  container_->Append(item_);
}

// A detached item belongs to this peer. Deleting a wxMenuItem deletes its submenu too, so submenu_
// is deleted directly only for a top menu, which has no item_.
MenuItemPeer::~MenuItemPeer() {
  model_.attach(nullptr);
  if (attached_) return; // its menu owns it
  if (item_)
    delete item_;
  else
    delete submenu_;
}

// Counts the attached siblings before this one, since wx positions skip removed items. With A, B
// and C and B detached, C is at 1.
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
  // Changes made while detached were skipped by applyState, so they are caught up here.
  applyState();
}

void MenuItemPeer::applyState() {
  if (!attached_) return;
  const bool enabled = model_.isMenu() ? model_.canOpen() : model_.isEnabled();
  if (bar_) {
    const auto pos = static_cast<size_t>(position());
    bar_->SetMenuLabel(pos, menuLabel(model_));
    bar_->EnableTop(pos, enabled);
    return;
  }
  if (model_.isSeparator()) return;
  item_->SetItemLabel(menuLabel(model_));
  item_->Enable(enabled);
  if (item_->IsCheckable()) item_->Check(model_.isChecked());
}

// wx flips a check item by itself when it is clicked; this puts the model's state back, so the
// model decides.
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
    if (parent_) parent_->applyState(); // it may have no item left to show
  } else {
    applyState();
  }
}

MenuBarPeer::MenuBarPeer(const std::vector<std::unique_ptr<MenuItem>>& menus, wxFrame& frame) {
  if (menus.empty()) return;
  auto* bar = new wxMenuBar;
  // Peers keep a reference to this list, so it lives on the heap, where growth of siblingLists_
  // cannot move it.
  auto& tops = *siblingLists_.emplace_back(std::make_unique<std::vector<MenuItemPeer*>>());
  for (const auto& menu : menus) build(*peers_.emplace_back(std::make_unique<MenuItemPeer>(*menu, *bar, tops)));
  frame.SetMenuBar(bar);
  for (auto& peer : peers_) {
    // Hiding waits until the whole tree is built, and models are attached last, once their peers
    // are in their starting state.
    peer->update(Aspect::Caption); // check marks and enabled flags need the items in place
    if (!peer->model().isVisible()) peer->update(Aspect::Visible);
    peer->model().attach(peer.get());
  }
}

void MenuBarPeer::build(MenuItemPeer& menu) {
  auto& siblings = *siblingLists_.emplace_back(std::make_unique<std::vector<MenuItemPeer*>>());
  for (const auto& item : menu.model().items()) {
    // Ids follow the count of all peers, top menus included, so they are unique but not
    // consecutive within a menu.
    const int id = kFirstMenuId + static_cast<int>(peers_.size());
    auto& peer = *peers_.emplace_back(std::make_unique<MenuItemPeer>(*item, *menu.submenu(), id, siblings, menu));
    byId_[id] = &peer;
    if (peer.submenu()) build(peer);
  }
}

MenuBarPeer::~MenuBarPeer() { detach(); }

void MenuBarPeer::detach() {
  for (auto& peer : peers_) peer->model().attach(nullptr);
}

bool MenuBarPeer::choose(int id) {
  auto it = byId_.find(id);
  if (it == byId_.end()) return false;
  // The mark is reset before the model acts, or the reset could not tell wx's flip from the
  // model's own change.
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
    // The map is shared with the nested calls, so its size gives unique ids across the whole
    // popup. The entry must be stored before descending, or the first nested item would get the
    // same id.
    const int id = kFirstMenuId + static_cast<int>(items.size());
    items[id] = item.get();
    wxMenuItem* entry = nullptr;
    if (item->isMenu())
      entry = popup->AppendSubMenu(buildPopupMenu(*item, items).release(), menuLabel(*item));
    else if (item->isCheckable())
      entry = popup->AppendCheckItem(id, menuLabel(*item));
    else
      entry = popup->Append(id, menuLabel(*item));
    entry->Enable(item->isMenu() ? item->canOpen() : item->isEnabled());
    if (entry->IsCheckable()) entry->Check(item->isChecked());
  }
  return popup;
}

} // namespace ui::wx
