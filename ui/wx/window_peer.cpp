#include "ui/wx/window_peer.h"

#include "ui/wx/image.h"
#include "ui/wx/key_codes.h"
#include "ui/wx/text.h"

#include <gtk/gtk.h>
#include <map>
#include <stdexcept>
#include <wx/region.h>
#include <wx/utils.h>

namespace ui::wx {

namespace {

long frameStyle(const WindowDesign& design) {
  long style = 0;
  switch (design.border) {
  case Border::Sizable: style = wxDEFAULT_FRAME_STYLE; break;
  case Border::Fixed: style = wxDEFAULT_FRAME_STYLE & ~(wxRESIZE_BORDER | wxMAXIMIZE_BOX); break;
  case Border::Dialog: style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX; break;
  case Border::None: style = wxBORDER_NONE; break;
  }
  if (!design.minimizeBox) style &= ~wxMINIMIZE_BOX;
  if (design.fullScreen) style |= wxSTAY_ON_TOP | wxFRAME_NO_TASKBAR;
  return style;
}

// The X cursor font's shapes: every X server has them, and themes draw them as they like.
GdkCursorType stockCursor(PointerShape shape) {
  switch (shape) {
  case PointerShape::Cross: return GDK_CROSSHAIR;
  case PointerShape::Move: return GDK_FLEUR;
  case PointerShape::SizeNS: return GDK_SB_V_DOUBLE_ARROW;
  case PointerShape::SizeWE: return GDK_SB_H_DOUBLE_ARROW;
  case PointerShape::SizeNWSE: return GDK_BOTTOM_RIGHT_CORNER;
  case PointerShape::SizeNESW: return GDK_BOTTOM_LEFT_CORNER;
  default: return GDK_LEFT_PTR;
  }
}

EventArgs keyArgs(const wxKeyEvent& event) {
  EventArgs args;
  args.key = virtualKeyOf(event.GetKeyCode());
  args.shift = event.ShiftDown();
  args.control = event.ControlDown();
  args.alt = event.AltDown();
  return args;
}

} // namespace

WindowPeer::WindowPeer(Window& model, std::function<void()> closed) : model_(model), closed_(std::move(closed)) {
  const Rect& r = model_.rect();
  frame_ = new wxFrame(nullptr, wxID_ANY, toWx(model_.caption()), wxPoint(r.left, r.top), wxSize(r.width, r.height),
                       frameStyle(model_.design()));
  client_ = new Canvas(frame_, wxDefaultPosition, frame_->GetClientSize(), lifetime_,
                       [this]() -> const DrawList& { return model_.drawing(); });
  client_->reportTo(model_);
  bindWhileAlive(*client_, wxEVT_MOUSE_CAPTURE_LOST, lifetime_,
                 [this](wxMouseCaptureLostEvent&) { model_.mouseCaptureLost(); });
  menus_ = std::make_unique<MenuBarPeer>(model_.menus(), *frame_);
  buildControls();
  letLaterControlsTakeThePointer();
  bindFrameEvents();
  update(Aspect::Rect); // the menu bar took room inside the designed outer size
  if (!model_.icon().empty()) update(Aspect::Icon);
  if (!model_.shape().empty()) update(Aspect::Shape);
  if (model_.isOnTop()) update(Aspect::OnTop);
}

WindowPeer::~WindowPeer() { tearDown(); }

void WindowPeer::buildControls() {
  std::map<std::string, ControlPeer*, std::less<>> built;
  std::vector<Control*> waiting;
  for (const auto& control : model_.controls()) waiting.push_back(control.get());
  // Parents first, wherever the design lists them.
  while (!waiting.empty()) {
    std::vector<Control*> later;
    for (Control* control : waiting) {
      wxWindow* parent = client_;
      if (!control->parentName().empty()) {
        auto it = built.find(control->parentName());
        if (it == built.end()) {
          later.push_back(control);
          continue;
        }
        parent = it->second->childParent(control->tabPage());
        if (!parent) throw std::logic_error("a control cannot hold others: " + control->parentName());
      }
      auto peer = makeControlPeer(*control, parent, lifetime_);
      control->attach(peer.get());
      if (peer->widget()) reportFocus(*peer->widget(), control->name());
      built[control->name()] = peer.get();
      controls_.push_back(std::move(peer));
    }
    if (later.size() == waiting.size()) throw std::logic_error("no control named " + later.front()->parentName());
    waiting = std::move(later);
  }
}

// A control the design puts over part of an earlier one (a label over a web page) is drawn on
// top, but a widget with a window of its own (the web page) would take the pointer there: that
// part is cut out of where the earlier one takes pointer input.
void WindowPeer::letLaterControlsTakeThePointer() {
  const auto& controls = model_.controls();
  for (size_t i = 0; i < controls.size(); ++i) {
    auto* peer = dynamic_cast<ControlPeer*>(controls[i]->peer());
    wxWindow* below = peer ? peer->widget() : nullptr;
    if (!below || !gtk_widget_get_has_window(below->GetHandle())) continue;
    const Rect& b = controls[i]->rect();
    cairo_rectangle_int_t whole{0, 0, b.width, b.height};
    cairo_region_t* input = cairo_region_create_rectangle(&whole);
    bool cut = false;
    for (size_t j = i + 1; j < controls.size(); ++j) {
      if (controls[j]->parentName() != controls[i]->parentName()) continue;
      const Rect& a = controls[j]->rect();
      cairo_rectangle_int_t over{a.left - b.left, a.top - b.top, a.width, a.height};
      if (cairo_region_contains_rectangle(input, &over) == CAIRO_REGION_OVERLAP_OUT) continue;
      cairo_region_subtract_rectangle(input, &over);
      cut = true;
    }
    if (cut) gtk_widget_input_shape_combine_region(below->GetHandle(), input);
    cairo_region_destroy(input);
  }
}

// While a drop-down list of the window is open, GTK reports the window inactive, though the
// user is still working in it.
bool WindowPeer::dropDownListOpen() const {
  for (const auto& peer : controls_) {
    GtkWidget* widget = peer->widget() ? peer->widget()->GetHandle() : nullptr;
    if (!widget || !GTK_IS_COMBO_BOX(widget)) continue;
    gboolean shown = FALSE;
    g_object_get(widget, "popup-shown", &shown, nullptr);
    if (shown) return true;
  }
  return false;
}

void WindowPeer::reportFocus(wxWindow& widget, const std::string& name) {
  bindWhileAlive(widget, wxEVT_SET_FOCUS, lifetime_, [this, name](wxFocusEvent& event) {
    event.Skip();
    model_.setFocusedControl(name);
  });
  // Another control may have reported the focus already.
  bindWhileAlive(widget, wxEVT_KILL_FOCUS, lifetime_, [this, name](wxFocusEvent& event) {
    event.Skip();
    if (model_.focusedControl() == name) model_.setFocusedControl("");
  });
}

void WindowPeer::bindFrameEvents() {
  bindWhileAlive(*frame_, wxEVT_CLOSE_WINDOW, lifetime_, [this](wxCloseEvent& event) {
    if (event.CanVeto()) {
      event.Veto(); // the model closes the frame itself, if it closes
      model_.requestClose();
    } else {
      model_.close();
    }
  });
  bindWhileAlive(*frame_, wxEVT_ACTIVATE, lifetime_, [this](wxActivateEvent& event) {
    event.Skip();
    if (!event.GetActive() && dropDownListOpen()) return;
    model_.raise(event.GetActive() ? Event::Activated : Event::Deactivated);
  });
  // Every key reaches the frame here before the control with the focus sees it, so menu
  // shortcuts are the window's whatever the focus: GTK would first offer them to the focused
  // widget, whose own key bindings take some (Ctrl+F1 shows a tooltip in every widget).
  bindWhileAlive(*frame_, wxEVT_CHAR_HOOK, lifetime_, [this](wxKeyEvent& event) {
    if (!model_.pressKey(keyArgs(event))) event.Skip();
  });
  bindWhileAlive(*frame_, wxEVT_MENU, lifetime_, [this](wxCommandEvent& event) {
    if (!menus_->choose(event.GetId())) event.Skip();
  });
  bindWhileAlive(*frame_, wxEVT_MOVE, lifetime_, [this](wxMoveEvent& event) {
    event.Skip();
    if (!keepDesignedPlace()) reportRect();
  });
  bindWhileAlive(*frame_, wxEVT_SIZE, lifetime_, [this](wxSizeEvent& event) {
    event.Skip();
    reportRect();
  });
}

// wxGTK maps a new frame only once the window manager has told it the size of its decoration,
// and a window manager may then place it by its own rules (openbox puts it at the top left).
// The first place the frame is given on screen is therefore corrected to the model's.
bool WindowPeer::keepDesignedPlace() {
  if (placed_ || !frame_->IsShownOnScreen()) return false;
  placed_ = true;
  const Rect& r = model_.rect();
  if (frame_->GetPosition() == wxPoint(r.left, r.top)) return false;
  frame_->Move(r.left, r.top);
  return true;
}

// Where the frame is now, moved by the user or the window manager. The model follows without
// moving the frame back: a late report of an earlier place must not undo a later one.
void WindowPeer::reportRect() {
  if (syncingRect_ || !frame_->IsShown()) return;
  const wxRect r = frame_->GetRect();
  syncingRect_ = true;
  model_.setRect({r.x, r.y, r.width, r.height});
  syncingRect_ = false;
}

void WindowPeer::update(Aspect aspect) {
  if (!frame_) return;
  switch (aspect) {
  case Aspect::Caption: frame_->SetTitle(toWx(model_.caption())); break;
  case Aspect::Rect: {
    if (syncingRect_) break;
    const Rect& r = model_.rect();
    syncingRect_ = true;
    frame_->SetSize(r.left, r.top, r.width, r.height);
    syncingRect_ = false;
    break;
  }
  case Aspect::Visible:
    if (model_.isVisible()) {
      showFrame();
    } else {
      loseMouseCapture();
      frame_->Hide();
    }
    break;
  case Aspect::OnTop: {
    const long style = frame_->GetWindowStyleFlag();
    frame_->SetWindowStyleFlag(model_.isOnTop() ? style | wxSTAY_ON_TOP : style & ~wxSTAY_ON_TOP);
    break;
  }
  case Aspect::Icon: frame_->SetIcon(decodeIcon(model_.icon())); break;
  case Aspect::Shape: showShape(); break;
  case Aspect::Drawing:
    if (const auto& area = model_.changedArea())
      client_->repaint(*area);
    else
      client_->repaint();
    break;
  case Aspect::Front: frame_->Raise(); break;
  case Aspect::Pointer: showPointer(); break;
  case Aspect::MouseCapture:
    if (model_.hasMouseCapture() && !client_->HasCapture())
      client_->CaptureMouse();
    else if (!model_.hasMouseCapture() && client_->HasCapture())
      client_->ReleaseMouse();
    break;
  case Aspect::Closing: close(); break;
  default: break;
  }
}

void WindowPeer::showShape() {
  // wxGTK leaves a shape set on a shown frame in place when asked to clear it (an empty region):
  // a region larger than any frame stands for no shape.
  if (model_.shape().empty()) {
    constexpr int kLargest = 32767;
    frame_->SetShape(wxRegion(0, 0, kLargest, kLargest));
    return;
  }
  wxImage picture = decodeImage(model_.shape());
  if (!picture.IsOk()) return;
  frame_->SetWindowStyleFlag(frame_->GetWindowStyleFlag() | wxFRAME_SHAPED);
  frame_->SetShape(wxRegion(wxBitmap(picture), toWxColour(model_.shapeKey())));
}

// Set on the client area's GDK window itself: wx has no diagonal resize shapes (it shows both
// diagonals as the move shape).
void WindowPeer::showPointer() {
  GdkWindow* shown = client_->GTKGetDrawingWindow();
  if (!shown) return; // not realised yet: the first show sets it
  const Pointer& pointer = model_.pointer();
  if (pointer.shape == PointerShape::Picture) {
    if (pointer.picture != pictureCursorBytes_) {
      wxImage image = decodeImage(pointer.picture);
      pictureCursor_ = wxCursor();
      if (image.IsOk()) {
        image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, pointer.hotX);
        image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, pointer.hotY);
        pictureCursor_ = wxCursor(image);
      }
      pictureCursorBytes_ = pointer.picture;
    }
    if (pictureCursor_.IsOk()) {
      gdk_window_set_cursor(shown, pictureCursor_.GetCursor());
      return;
    }
  }
  GdkCursor* cursor = gdk_cursor_new_for_display(gdk_window_get_display(shown), stockCursor(pointer.shape));
  gdk_window_set_cursor(shown, cursor);
  g_object_unref(cursor);
}

// The window gives up the capture as it hides or closes: a hidden window must not keep the
// pointer from the rest of the desktop.
void WindowPeer::loseMouseCapture() {
  if (client_->HasCapture()) client_->ReleaseMouse();
  model_.mouseCaptureLost();
}

void WindowPeer::showFrame() {
  const Lifetime alive = lifetime_;
  model_.raiseCreatedOnce(); // may close the window, or destroy its model
  if (!*alive || !frame_ || !model_.isVisible()) return;
  frame_->Show();
  if (model_.pointer() != Pointer{}) showPointer();
  if (model_.design().fullScreen) {
    frame_->Raise();
    client_->SetFocus();
  }
}

void WindowPeer::runModal(wxWindow* owner) {
  if (!frame_) return;
  const Lifetime alive = lifetime_;
  if (owner && owner != frame_)
    gtk_window_set_transient_for(GTK_WINDOW(frame_->GetHandle()), GTK_WINDOW(owner->GetHandle()));
  wxWindowDisabler others(frame_);
  model_.show();
  showFrame();
  if (!*alive || !frame_) return;
  wxGUIEventLoop loop;
  modalLoop_ = &loop;
  loop.Run();
  if (*alive) modalLoop_ = nullptr;
}

void WindowPeer::close() {
  const Lifetime alive = lifetime_;
  loseMouseCapture(); // may destroy the model, and this peer with it
  if (!*alive) return;
  model_.raiseDestroyingOnce(); // may destroy the model, and this peer with it
  if (*alive) tearDown();
}

void WindowPeer::tearDown() {
  if (!frame_) return;
  *lifetime_ = false;
  for (auto& control : controls_) {
    control->control().attach(nullptr);
    control->stop();
  }
  menus_->detach();
  if (modalLoop_) modalLoop_->ScheduleExit();
  modalLoop_ = nullptr;
  wxFrame* frame = std::exchange(frame_, nullptr);
  frame->Hide(); // wx deletes it when idle; it leaves the screen now
  frame->Destroy();
  closed_();
}

} // namespace ui::wx
