/*
 * Mirrors a report list into a single-selection wxListCtrl. Columns are made once, when the peer
 * is built; a change of items rebuilds the rows, and a change of selection moves only the
 * highlight. The user's choice goes the other way, into the model first and then out as Changed,
 * so handlers already read the new selection.
 */
#include "ui/wx/control_peer.h"
#include "ui/wx/text.h"

#include <wx/listctrl.h>

namespace ui::wx {

namespace {

class ReportListPeer : public ControlPeer {
public:
  ReportListPeer(ReportList& report, wxListCtrl* widget)
      : ControlPeer(report, widget), report_(report), widget_(widget) {
    const auto& widths = report_.columnWidths();
    // Columns without a designed width fit their header: with three columns and widths {80, 120},
    // the third is sized automatically.
    for (size_t c = 0; c < report_.columns().size(); ++c)
      widget_->AppendColumn(toWx(report_.columns()[c]), wxLIST_FORMAT_LEFT,
                            c < widths.size() ? widths[c] : wxLIST_AUTOSIZE_USEHEADER);
    showRows();
  }

  void update(Aspect aspect) override {
    if (aspect == Aspect::Items)
      showRows();
    else if (aspect == Aspect::Selection)
      showSelection();
    else if (aspect != Aspect::Caption)
      ControlPeer::update(aspect);
  }

private:
  void showRows() {
    widget_->DeleteAllItems();
    const auto& rows = report_.rows();
    for (size_t r = 0; r < rows.size(); ++r) {
      // The first cell goes in with the row itself and the others follow by SetItem. An empty row
      // still gets a line, so that row numbers match the model's, and cells beyond the last column
      // are dropped.
      const long row = widget_->InsertItem(static_cast<long>(r), rows[r].empty() ? wxString() : toWx(rows[r][0]));
      for (size_t c = 1; c < rows[r].size() && c < report_.columns().size(); ++c)
        widget_->SetItem(row, static_cast<int>(c), toWx(rows[r][c]));
    }
    // Deleting the rows took the highlight with them, so it is put back from the model.
    showSelection();
  }

  void showSelection() {
    // GetNextItem gives -1 when no row is selected. Going from row 2 to row 5 clears 2, selects 5
    // and scrolls it into view; a negative model selection only clears.
    const long current = widget_->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (current == report_.selection()) return;
    if (current >= 0) widget_->SetItemState(current, 0, wxLIST_STATE_SELECTED);
    if (report_.selection() >= 0) {
      widget_->SetItemState(report_.selection(), wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
      widget_->EnsureVisible(report_.selection());
    }
  }

  ReportList& report_;
  wxListCtrl* widget_;
};

} // namespace

std::unique_ptr<ControlPeer> makeReportListPeer(ReportList& report, wxWindow* parent, const Lifetime& lifetime) {
  auto* widget = new wxListCtrl(parent, wxID_ANY, designedPosition(report), designedSize(report),
                                wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_THEME);
  applyCommonState(report, *widget);
  auto peer = std::make_unique<ReportListPeer>(report, widget);
  bindWhileAlive(*widget, wxEVT_LIST_ITEM_SELECTED, lifetime, [&report](wxListEvent& event) {
    if (report.selection() == event.GetIndex()) return; // our own selection coming back
    report.select(static_cast<int>(event.GetIndex()));
    report.raise(Event::Changed);
  });
  bindWhileAlive(*widget, wxEVT_LIST_ITEM_ACTIVATED, lifetime,
                 [&report](wxListEvent&) { report.raise(Event::DoubleClicked); });
  return peer;
}

} // namespace ui::wx
