#pragma once
// A window's menu bar mirrored from its menu items: captions with their shortcut keys, check
// marks on checkable items only, enabled flags, and hidden items taken out of their menu and put
// back in their place. A menu whose items are all hidden is shown disabled (MenuItem::canOpen).

#include "ui/menu.h"

#include <map>
#include <memory>
#include <vector>
#include <wx/frame.h>
#include <wx/menu.h>

namespace ui::wx {

class MenuItemPeer : public Peer {
public:
  // A menu of the menu bar.
  MenuItemPeer(MenuItem& model, wxMenuBar& bar, std::vector<MenuItemPeer*>& siblings);
  // An item (or submenu) of the menu of parent.
  MenuItemPeer(MenuItem& model, wxMenu& container, int id, std::vector<MenuItemPeer*>& siblings,
               MenuItemPeer& parent);
  ~MenuItemPeer() override;

  void update(Aspect aspect) override;

  MenuItem& model() const { return model_; }
  // The menu below this item; nullptr for a plain item.
  wxMenu* submenu() const { return submenu_; }
  // The item in its menu; nullptr for a menu of the menu bar.
  wxMenuItem* item() const { return item_; }
  // Whether the item is in its menu now (hidden items are not).
  bool isAttached() const { return attached_; }
  // Takes the model's check mark back, before the user's choice is reported: GTK flips a check
  // item's mark by itself, while here only the program sets it.
  void restoreCheckMark();

private:
  int position() const; // among the items in the menu now
  void attach();
  void detach();
  void applyState();

  MenuItem& model_;
  wxMenuBar* bar_ = nullptr;
  wxMenu* container_ = nullptr;
  wxMenuItem* item_ = nullptr;
  wxMenu* submenu_ = nullptr;
  std::vector<MenuItemPeer*>& siblings_;
  MenuItemPeer* parent_ = nullptr; // none for a menu of the menu bar
  bool attached_ = true;
};

class MenuBarPeer {
public:
  // Builds the menu bar into the frame; menu choices reach the items' Clicked handlers.
  MenuBarPeer(const std::vector<std::unique_ptr<MenuItem>>& menus, wxFrame& frame);
  ~MenuBarPeer();

  // Stops mirroring: the models no longer reach the menus (the frame is going away).
  void detach();
  // The user's choice of the item with this id; false when the id is none of ours.
  bool choose(int id);

private:
  void build(MenuItemPeer& menu);

  std::vector<std::unique_ptr<MenuItemPeer>> peers_;
  std::vector<std::unique_ptr<std::vector<MenuItemPeer*>>> siblingLists_;
  std::map<int, MenuItemPeer*> byId_;
};

// The first id of menu items; below it lie wx's stock ids, which GTK gives stock shortcuts.
inline constexpr int kFirstMenuId = wxID_HIGHEST + 1;

// A menu's label: its caption and, after a tab, its shortcut ("Ctrl+F1").
wxString menuLabel(const MenuItem& item);

// A pop-up copy of a menu as it is now (visible items only), with ids from kFirstMenuId on;
// items gets the model item of each id.
std::unique_ptr<wxMenu> buildPopupMenu(const MenuItem& menu, std::map<int, MenuItem*>& items);

} // namespace ui::wx
