#pragma once
// A window's list box as the command list that the library loads into.

#include "orvanta/commands/phrase_list.h"
#include "ui/controls.h"

namespace orvanta {

class ListBoxLines : public CommandListBox {
public:
  explicit ListBoxLines(ui::ListBox& box) : box_(box) {}
  void addLine(const std::string& line) override { box_.addItem(line); }
  void clearLines() override { box_.clear(); }

private:
  ui::ListBox& box_;
};

} // namespace orvanta
