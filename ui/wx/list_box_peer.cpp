// List boxes and drop-down lists: items and one selected item.

#include "ui/wx/control_peer.h"
#include "ui/wx/text.h"

#include <gtk/gtk.h>
#include <wx/choice.h>
#include <wx/listbox.h>

namespace ui::wx {

namespace {

wxArrayString itemsOf(const ItemControl& list) {
  wxArrayString items;
  for (const auto& item : list.items()) items.Add(toWx(item));
  return items;
}

// Works for wxListBox and wxChoice alike.
template <class Widget> class ItemsPeer : public ControlPeer {
public:
  ItemsPeer(ItemControl& list, Widget* widget) : ControlPeer(list, widget), list_(list), widget_(widget) {
    widget_->SetSelection(list_.selection());
  }

  void update(Aspect aspect) override {
    if (aspect == Aspect::Items) {
      widget_->Set(itemsOf(list_));
      widget_->SetSelection(list_.selection());
    } else if (aspect == Aspect::ItemAppended) {
      widget_->Append(toWx(list_.items().back()));
    } else if (aspect == Aspect::Selection) {
      if (widget_->GetSelection() != list_.selection()) widget_->SetSelection(list_.selection());
    } else if (aspect != Aspect::Caption) {
      ControlPeer::update(aspect);
    }
  }

private:
  ItemControl& list_;
  Widget* widget_;
};

// Every line has the same height, so GTK can lay out ten thousand lines without measuring each
// one (measuring them made a full command list take a fifth of a second to show).
void useFixedLineHeight(wxListBox& box) {
  GList* columns = gtk_tree_view_get_columns(box.m_treeview);
  for (GList* column = columns; column; column = column->next)
    gtk_tree_view_column_set_sizing(GTK_TREE_VIEW_COLUMN(column->data), GTK_TREE_VIEW_COLUMN_FIXED);
  g_list_free(columns);
  gtk_tree_view_set_fixed_height_mode(box.m_treeview, TRUE);
}

// List boxes show whole rows only: once GTK has laid out the rows, the box keeps the designed
// height's whole rows and its frame, and gives up the part of a row that would show below them.
struct WholeRows {
  wxListBox* box;
  int designedHeight;
};

void fitWholeRows(GtkWidget* view, GdkRectangle*, gpointer data) {
  const auto* fit = static_cast<WholeRows*>(data);
  GtkTreePath* first = gtk_tree_path_new_first();
  GdkRectangle row{};
  gtk_tree_view_get_background_area(GTK_TREE_VIEW(view), first, nullptr, &row);
  gtk_tree_path_free(first);
  GdkRectangle visible{};
  gtk_tree_view_get_visible_rect(GTK_TREE_VIEW(view), &visible);
  wxListBox* box = fit->box;
  const int frame = box->GetSize().y - visible.height;
  if (row.height <= 0 || fit->designedHeight < frame + row.height) return;
  const int height = frame + (fit->designedHeight - frame) / row.height * row.height;
  if (height != box->GetSize().y) box->CallAfter([box, height] { box->SetSize(box->GetSize().x, height); });
}

void showWholeRows(wxListBox& box) {
  g_signal_connect_data(box.m_treeview, "size-allocate", G_CALLBACK(fitWholeRows),
                        new WholeRows{&box, box.GetSize().y},
                        [](gpointer data, GClosure*) { delete static_cast<WholeRows*>(data); }, G_CONNECT_AFTER);
}

void reportSelection(ItemControl& list, int selection) {
  list.select(selection);
  list.raise(Event::Changed);
}

} // namespace

std::unique_ptr<ControlPeer> makeListBoxPeer(ListBox& list, wxWindow* parent, const Lifetime& lifetime) {
  auto* widget =
      new wxListBox(parent, wxID_ANY, designedPosition(list), designedSize(list), itemsOf(list), wxLB_SINGLE);
  useFixedLineHeight(*widget);
  showWholeRows(*widget);
  applyCommonState(list, *widget);
  bindWhileAlive(*widget, wxEVT_LISTBOX, lifetime,
                 [&list, widget](wxCommandEvent&) { reportSelection(list, widget->GetSelection()); });
  bindWhileAlive(*widget, wxEVT_LISTBOX_DCLICK, lifetime,
                 [&list](wxCommandEvent&) { list.raise(Event::DoubleClicked); });
  return std::make_unique<ItemsPeer<wxListBox>>(list, widget);
}

std::unique_ptr<ControlPeer> makeComboBoxPeer(ComboBox& combo, wxWindow* parent, const Lifetime& lifetime) {
  auto* widget = new wxChoice(parent, wxID_ANY, designedPosition(combo), designedSize(combo), itemsOf(combo));
  applyCommonState(combo, *widget);
  bindWhileAlive(*widget, wxEVT_CHOICE, lifetime,
                 [&combo, widget](wxCommandEvent&) { reportSelection(combo, widget->GetSelection()); });
  return std::make_unique<ItemsPeer<wxChoice>>(combo, widget);
}

} // namespace ui::wx
