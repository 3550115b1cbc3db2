// Tab controls: one page per item; controls that name the tab control as their parent live on
// the page their tabPage gives.

#include "ui/wx/control_peer.h"
#include "ui/wx/text.h"

#include <wx/notebook.h>
#include <wx/panel.h>

namespace ui::wx {

namespace {

class TabControlPeer : public ControlPeer {
public:
  TabControlPeer(TabControl& tabs, wxNotebook* widget) : ControlPeer(tabs, widget), tabs_(tabs), widget_(widget) {
    showPages();
  }

  wxWindow* childParent(int tabPage) const override {
    if (tabPage < 0 || static_cast<size_t>(tabPage) >= widget_->GetPageCount()) return widget_->GetPage(0);
    return widget_->GetPage(static_cast<size_t>(tabPage));
  }

  void update(Aspect aspect) override {
    if (aspect == Aspect::Items || aspect == Aspect::ItemAppended)
      showPages();
    else if (aspect == Aspect::Selection)
      showSelection();
    else if (aspect != Aspect::Caption)
      ControlPeer::update(aspect);
  }

private:
  // Pages are added and renamed, never removed: the controls on them stay where they were put.
  void showPages() {
    for (int page = 0; page < tabs_.count(); ++page) {
      if (static_cast<size_t>(page) < widget_->GetPageCount())
        widget_->SetPageText(static_cast<size_t>(page), toWx(tabs_.item(page)));
      else
        widget_->AddPage(new wxPanel(widget_), toWx(tabs_.item(page)));
    }
    if (widget_->GetPageCount() == 0) widget_->AddPage(new wxPanel(widget_), wxString());
    showSelection();
  }

  void showSelection() {
    const int page = tabs_.selection() < 0 ? 0 : tabs_.selection();
    if (widget_->GetSelection() != page) widget_->ChangeSelection(static_cast<size_t>(page));
  }

  TabControl& tabs_;
  wxNotebook* widget_;
};

} // namespace

std::unique_ptr<ControlPeer> makeTabControlPeer(TabControl& tabs, wxWindow* parent, const Lifetime& lifetime) {
  auto* widget = new wxNotebook(parent, wxID_ANY, designedPosition(tabs), designedSize(tabs));
  applyCommonState(tabs, *widget);
  auto peer = std::make_unique<TabControlPeer>(tabs, widget);
  bindWhileAlive(*widget, wxEVT_NOTEBOOK_PAGE_CHANGED, lifetime, [&tabs](wxBookCtrlEvent& event) {
    if (event.GetSelection() == tabs.selection()) return;
    tabs.select(event.GetSelection());
    tabs.raise(Event::Changed);
  });
  return peer;
}

} // namespace ui::wx
