/*
 * Setters store the new state before they notify the peer, so a peer reading back sees current
 * values. Item, row and range updates notify even when nothing differs; selections, positions and
 * pane texts only on a change. Bad indexes are dropped or become -1.
 */
#include "ui/controls.h"

#include <algorithm>

namespace ui {

void CheckBox::setChecked(bool checked) {
  // Also ends the recursion when a peer or group handler sets the same state again.
  if (checked_ == checked) return;
  checked_ = checked;
  changed(Aspect::Checked);
  if (checked && onCheckedForGroup) onCheckedForGroup(*this);
}

void CheckBox::userClick() {
  // Clicking a checked radio button leaves it checked, yet Clicked is still raised.
  setChecked(kind() == ControlKind::RadioButton ? true : !checked_);
  raise(Event::Clicked);
}

void ItemControl::addItem(const std::string& item, int data) {
  items_.push_back(item);
  // Pads missing data with 0: three items without data, then one with 7, give 0, 0, 0, 7.
  data_.resize(items_.size() - 1);
  data_.push_back(data);
  changed(Aspect::ItemAppended);
}

void ItemControl::setItems(std::vector<std::string> items, std::vector<int> data) {
  items_ = std::move(items);
  data_ = std::move(data);
  // The selection is valid before the peer hears of the new items: a toolkit list asserts when
  // it is asked to select a row it no longer has.
  if (selection_ >= count()) selection_ = -1;
  changed(Aspect::Items);
}

void ItemControl::select(int index) {
  set(selection_, index >= 0 && index < count() ? index : -1, Aspect::Selection);
}

void ReportList::setRows(std::vector<std::vector<std::string>> rows) {
  rows_ = std::move(rows);
  if (selection_ >= static_cast<int>(rows_.size())) selection_ = -1;
  changed(Aspect::Items);
}

void ReportList::select(int row) {
  set(selection_, row >= 0 && row < static_cast<int>(rows_.size()) ? row : -1, Aspect::Selection);
}

void Slider::setPosition(int position) { set(position_, std::clamp(position, minimum_, maximum_), Aspect::Position); }

void Slider::setRange(int minimum, int maximum) {
  minimum_ = minimum;
  // std::clamp needs minimum <= maximum.
  maximum_ = std::max(minimum, maximum);
  changed(Aspect::Range);
  // Position 80 becomes 50 under a new range 0..50; the peer hears Range before Position.
  setPosition(position_);
}

void StatusBar::setPaneText(int pane, const std::string& text) {
  if (pane < 0 || pane >= paneCount()) return;
  set(panes_[static_cast<size_t>(pane)].text, text, Aspect::Panes);
}

void StatusBar::setPaneTooltip(int pane, const std::string& tooltip) {
  if (pane < 0 || pane >= paneCount()) return;
  set(panes_[static_cast<size_t>(pane)].tooltip, tooltip, Aspect::Panes);
}

} // namespace ui
