// The contract's user on wxWidgets: what a user and a window manager do, sent into GTK as the
// events the X server would deliver (key presses, focus changes, the close box's delete request),
// so they take the toolkit's real paths; the screen is read back from the widgets.

#include "tests/gui/gui_test.h"
#include "tests/ui/contract/backend.h"
#include "ui/shortcut.h"
#include "ui/wx/menu_bar_peer.h"
#include "ui/wx/text.h"

#include <gdk/gdkx.h>
#include <X11/extensions/shape.h> // after gdkx.h, which brings the Xlib it needs
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

namespace contract {

namespace {

GdkWindow* gdkWindowOf(ui::Window& window) {
  wxFrame* frame = ui::wx::WxToolkit::peerOf(window)->frame();
  return gtk_widget_get_window(frame->GetHandle());
}

// Hands the event to GTK as if the X server had sent it from the keyboard or the pointer.
void deliver(GdkEvent* event, GdkWindow* window, bool fromPointer = false) {
  event->any.window = GDK_WINDOW(g_object_ref(window));
  GdkSeat* seat = gdk_display_get_default_seat(gdk_window_get_display(window));
  gdk_event_set_device(event, fromPointer ? gdk_seat_get_pointer(seat) : gdk_seat_get_keyboard(seat));
  gtk_main_do_event(event);
  gdk_event_free(event);
}

guint keyvalOf(int virtualKey) {
  if (virtualKey >= ui::kKeyF1 && virtualKey < ui::kKeyF1 + 24) return GDK_KEY_F1 + (virtualKey - ui::kKeyF1);
  return gdk_unicode_to_keyval(static_cast<guint32>(virtualKey >= 'A' && virtualKey <= 'Z' ? virtualKey + 32 : virtualKey));
}

class WxBackend : public Backend {
public:
  WxBackend() {
    toolkit_->dialogs().setRunner([](wxDialog&) {
      ADD_FAILURE() << "a message box nobody expected";
      return wxID_OK;
    });
  }

  ui::Toolkit& toolkit() override { return *toolkit_; }
  void settle() override { gui_test::settle(); }

  // Focus as a window manager gives it: the active window loses it, the new one gets it. Until
  // GTK has it where it was put: on a display that other test programs share, a window that
  // has just been mapped may be told about the real focus after ours.
  void focus(ui::Window& window, std::string_view control) override {
    wxWindow* widget = dynamic_cast<ui::wx::ControlPeer*>(window.control(control).peer())->widget();
    wxFrame* frame = ui::wx::WxToolkit::peerOf(window)->frame();
    if (active_ && active_ != frame) sendFocus(*active_, false);
    active_ = frame;
    for (int attempt = 0; attempt < 50 && !hasFocus(*frame, *widget); ++attempt) {
      widget->SetFocus();
      if (!gtk_window_is_active(GTK_WINDOW(frame->GetHandle()))) sendFocus(*frame, true);
      settle();
    }
  }

  void pressKey(ui::Window& window, int virtualKey, bool control, bool alt) override {
    GdkWindow* target = gdkWindowOf(window);
    const guint keyval = keyvalOf(virtualKey);
    GdkKeymapKey* keys = nullptr;
    gint count = 0;
    gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gdk_window_get_display(target)), keyval, &keys,
                                      &count);
    for (GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
      GdkEvent* event = gdk_event_new(type);
      event->key.time = GDK_CURRENT_TIME;
      event->key.state = (control ? GDK_CONTROL_MASK : 0) | (alt ? GDK_MOD1_MASK : 0);
      event->key.keyval = keyval;
      event->key.hardware_keycode = count > 0 ? static_cast<guint16>(keys[0].keycode) : 0;
      event->key.group = count > 0 ? static_cast<guint8>(keys[0].group) : 0;
      event->key.string = g_strdup("");
      deliver(event, target);
    }
    g_free(keys);
    settle();
  }

  void click(ui::Window& window, std::string_view control) override {
    pressLeftButton(window, control, {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE});
  }
  // Presses as the X server reports them: GTK adds its double-press event after the second.
  void doubleClick(ui::Window& window, std::string_view control) override {
    pressLeftButton(window, control,
                    {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE, GDK_BUTTON_PRESS, GDK_2BUTTON_PRESS, GDK_BUTTON_RELEASE});
  }

  void pressCloseBox(ui::Window& window) override {
    deliver(gdk_event_new(GDK_DELETE), gdkWindowOf(window));
    settle();
  }

  void chooseMenuItem(ui::MenuItem& item) override {
    gtk_menu_item_activate(GTK_MENU_ITEM(itemOf(item)->GetMenuItem()));
    settle();
  }

  void answerNextMessageBox(std::function<void()> whileOpen) override {
    toolkit_->dialogs().setRunner([whileOpen](wxDialog& dialog) {
      wxTheApp->CallAfter([&dialog, whileOpen] {
        whileOpen();
        dialog.EndModal(wxID_OK);
      });
      return dialog.ShowModal();
    });
  }

  // As GTK reports a changed number: the widget takes it, then tells its handlers.
  void spinTo(ui::Window& window, std::string_view spin, int value) override {
    auto* box = dynamic_cast<wxSpinCtrl*>(widgetOf(window, spin));
    box->SetValue(value);
    wxSpinEvent event(wxEVT_SPINCTRL, box->GetId());
    event.SetEventObject(box);
    event.SetPosition(box->GetValue());
    box->HandleWindowEvent(event);
    settle();
  }
  // As the user picks it: the menu returns the item's id.
  void chooseInNextPopUp(const std::string& caption) override {
    toolkit_->setPopUpRunner([this, caption](wxMenu& menu, wxWindow*) {
      toolkit_->setPopUpRunner(nullptr);
      const int id = menu.FindItem(wxString::FromUTF8(caption));
      return id == wxNOT_FOUND ? wxID_NONE : id;
    });
  }
  void makeUnreachable(const std::string&) override {}
  void endProgram() override { toolkit_.reset(); }

  bool drawnAsCheckItem(ui::MenuItem& item) override { return itemOf(item)->IsCheckable(); }
  bool showsCheckMark(ui::MenuItem& item) override {
    wxMenuItem* shown = itemOf(item);
    return shown->IsCheckable() && shown->IsChecked();
  }
  bool opens(ui::MenuItem& menu) override {
    auto* peer = dynamic_cast<ui::wx::MenuItemPeer*>(menu.peer());
    if (!peer->isAttached()) return false;
    if (peer->item()) return peer->item()->IsEnabled();
    wxMenuBar* bar = peer->submenu()->GetMenuBar();
    for (size_t i = 0; i < bar->GetMenuCount(); ++i)
      if (bar->GetMenu(i) == peer->submenu()) return bar->IsEnabledTop(i);
    return false;
  }
  std::vector<std::string> listLines(ui::Window& window, std::string_view list) override {
    auto* peer = dynamic_cast<ui::wx::ControlPeer*>(window.control(list).peer());
    auto* box = dynamic_cast<wxListBox*>(peer->widget());
    std::vector<std::string> lines;
    for (unsigned i = 0; i < box->GetCount(); ++i) lines.push_back(box->GetString(i).utf8_string());
    return lines;
  }
  std::vector<int> columnWidths(ui::Window& window, std::string_view report) override {
    auto* list = dynamic_cast<wxListCtrl*>(dynamic_cast<ui::wx::ControlPeer*>(window.control(report).peer())->widget());
    std::vector<int> widths;
    for (int c = 0; c < list->GetColumnCount(); ++c) widths.push_back(list->GetColumnWidth(c));
    return widths;
  }
  int textColour(ui::Window& window, std::string_view control) override {
    wxWindow* widget = dynamic_cast<ui::wx::ControlPeer*>(window.control(control).peer())->widget();
    if (!widget->UseForegroundColour()) return -1;
    const wxColour shown = widget->GetForegroundColour();
    return shown.Red() | shown.Green() << 8 | shown.Blue() << 16;
  }
  int fontPixelHeight(ui::Window& window, std::string_view control) override {
    return widgetOf(window, control)->GetFont().GetPixelSize().y;
  }
  SpinShown shownSpin(ui::Window& window, std::string_view spin) override {
    auto* box = dynamic_cast<wxSpinCtrl*>(widgetOf(window, spin));
    return {box->GetMin(), box->GetMax(), box->GetValue()};
  }
  // A tray host owns the screen's system tray selection (the freedesktop system tray rules).
  std::string selectedText(ui::Window& window, std::string_view edit) override {
    return ui::wx::fromWxLines(dynamic_cast<wxTextCtrl*>(widgetOf(window, edit))->GetStringSelection());
  }

  // As the X server clips the window: its bounding shape.
  bool outlineContains(ui::Window& window, int x, int y) override {
    GdkWindow* target = gdkWindowOf(window);
    int count = 0;
    int ordering = 0;
    XRectangle* rectangles = XShapeGetRectangles(GDK_WINDOW_XDISPLAY(target), GDK_WINDOW_XID(target), ShapeBounding,
                                                 &count, &ordering);
    bool inside = false;
    for (int k = 0; k < count; ++k) {
      const XRectangle& r = rectangles[k];
      inside |= x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height;
    }
    if (rectangles) XFree(rectangles);
    return inside;
  }

  bool trayHostRunning() override {
    GdkDisplay* display = gdk_display_get_default();
    Display* x = GDK_DISPLAY_XDISPLAY(display);
    std::string selection = "_NET_SYSTEM_TRAY_S" + std::to_string(DefaultScreen(x));
    return XGetSelectionOwner(x, XInternAtom(x, selection.c_str(), False)) != None;
  }

  // The cursor GTK has set on the client area's window, as the X server shows it.
  ui::PointerShape shownPointer(ui::Window& window) override {
    GdkCursor* cursor = gdk_window_get_cursor(clientAreaOf(window)->GTKGetDrawingWindow());
    switch (cursor ? gdk_cursor_get_cursor_type(cursor) : GDK_LEFT_PTR) {
    case GDK_CROSSHAIR: return ui::PointerShape::Cross;
    case GDK_FLEUR: return ui::PointerShape::Move;
    case GDK_SB_V_DOUBLE_ARROW: return ui::PointerShape::SizeNS;
    case GDK_SB_H_DOUBLE_ARROW: return ui::PointerShape::SizeWE;
    case GDK_BOTTOM_RIGHT_CORNER: return ui::PointerShape::SizeNWSE;
    case GDK_BOTTOM_LEFT_CORNER: return ui::PointerShape::SizeNESW;
    case GDK_CURSOR_IS_PIXMAP: return ui::PointerShape::Picture;
    default: return ui::PointerShape::Arrow;
    }
  }
  bool holdsMouseCapture(ui::Window& window) override { return wxWindow::GetCapture() == clientAreaOf(window); }
  // The X server breaks a grab when another client grabs the pointer; GTK reports it so.
  void takeMouseCaptureAway(ui::Window& window) override {
    GdkEvent* event = gdk_event_new(GDK_GRAB_BROKEN);
    event->grab_broken.keyboard = FALSE;
    event->grab_broken.implicit = FALSE;
    deliver(event, clientAreaOf(window)->GTKGetDrawingWindow(), true);
    settle();
  }
  ui::Rect shownRect(ui::Window& window) override {
    const wxRect r = ui::wx::WxToolkit::peerOf(window)->frame()->GetScreenRect();
    return {r.x, r.y, r.width, r.height};
  }
  bool listedInTaskBar(ui::Window& window) override {
    return !gtk_window_get_skip_taskbar_hint(GTK_WINDOW(ui::wx::WxToolkit::peerOf(window)->frame()->GetHandle()));
  }

  // The X server's stacking order: the root's children, backmost first (no window manager
  // reparents them on the test display).
  bool inFrontOf(ui::Window& window, ui::Window& other) override {
    Display* x = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count)) return false;
    const ::Window front = GDK_WINDOW_XID(gdkWindowOf(window)), back = GDK_WINDOW_XID(gdkWindowOf(other));
    int frontAt = -1, backAt = -1;
    for (unsigned i = 0; i < count; ++i) {
      if (children[i] == front) frontAt = static_cast<int>(i);
      if (children[i] == back) backAt = static_cast<int>(i);
    }
    XFree(children);
    return frontAt > backAt && backAt >= 0;
  }
  bool keptInFrontOf(ui::Window& window, ui::Window& owner) override {
    GtkWindow* shown = GTK_WINDOW(ui::wx::WxToolkit::peerOf(window)->frame()->GetHandle());
    return gtk_window_get_transient_for(shown) == GTK_WINDOW(ui::wx::WxToolkit::peerOf(owner)->frame()->GetHandle());
  }

private:
  static wxWindow* clientAreaOf(ui::Window& window) { return ui::wx::WxToolkit::peerOf(window)->clientArea(); }
  static wxWindow* widgetOf(ui::Window& window, std::string_view control) {
    return dynamic_cast<ui::wx::ControlPeer*>(window.control(control).peer())->widget();
  }
  // The button events at the middle of the control, to the window that takes its mouse input.
  void pressLeftButton(ui::Window& window, std::string_view control, std::initializer_list<GdkEventType> types) {
    GtkWidget* widget = dynamic_cast<ui::wx::ControlPeer*>(window.control(control).peer())->widget()->GetHandle();
    GdkWindow* target = gtk_widget_get_window(widget);
    GtkAllocation place;
    gtk_widget_get_allocation(widget, &place);
    if (gtk_widget_get_has_window(widget)) place.x = place.y = 0; // the widget's own window
    for (GdkEventType type : types) {
      GdkEvent* event = gdk_event_new(type);
      event->button.time = GDK_CURRENT_TIME;
      event->button.button = 1;
      event->button.x = place.x + place.width / 2.0;
      event->button.y = place.y + place.height / 2.0;
      deliver(event, target, true);
    }
    settle();
  }
  static wxMenuItem* itemOf(ui::MenuItem& item) {
    return dynamic_cast<ui::wx::MenuItemPeer*>(item.peer())->item();
  }
  static void sendFocus(wxFrame& frame, bool in) {
    GdkEvent* event = gdk_event_new(GDK_FOCUS_CHANGE);
    event->focus_change.in = in;
    event->focus_change.send_event = TRUE;
    deliver(event, gtk_widget_get_window(frame.GetHandle()));
  }
  static bool hasFocus(wxFrame& frame, wxWindow& widget) {
    GtkWindow* toplevel = GTK_WINDOW(frame.GetHandle());
    GtkWidget* focused = gtk_window_get_focus(toplevel);
    return gtk_window_is_active(toplevel) && focused &&
           (focused == widget.GetHandle() || gtk_widget_is_ancestor(focused, widget.GetHandle()));
  }

  std::unique_ptr<ui::wx::WxToolkit> toolkit_ = std::make_unique<ui::wx::WxToolkit>();
  wxWeakRef<wxFrame> active_;
};

} // namespace

std::unique_ptr<Backend> makeWxBackend() {
  if (!gui_test::toolkitStarted()) return nullptr;
  return std::make_unique<WxBackend>();
}

} // namespace contract
