#pragma once
// A window built from its design: its controls by design name, its menu bar, its own state
// (caption, place, visibility) and its events. A back end realises it on the screen.

#include "ui/controls.h"
#include "ui/menu.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// The shape of the mouse pointer over a window: a stock shape, or a picture of the program's
// own (the bytes of a PNG, ICO or BMP file) whose hot spot is the pixel that points.
enum class PointerShape { Arrow, Cross, Move, SizeNS, SizeWE, SizeNWSE, SizeNESW, Picture };
struct Pointer {
  PointerShape shape = PointerShape::Arrow;
  std::string picture;
  int hotX = 0;
  int hotY = 0;
  bool operator==(const Pointer&) const = default;
};

class Window : public Element {
public:
  explicit Window(const WindowDesign& design);

  const WindowDesign& design() const { return design_; }

  // The control with this design name, as the type its kind has (or a base of it: Control,
  // ItemControl, CheckBox for a radio button). A name the design lacks, or a type of another
  // kind, is a programming error and throws std::logic_error.
  template <class T = Control>
  T& get(std::string_view name) const {
    auto* typed = dynamic_cast<T*>(&control(name));
    if (!typed) throw std::logic_error("control of another kind: " + std::string(name));
    return *typed;
  }
  Control& control(std::string_view name) const;
  bool has(std::string_view name) const;
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

  // Menu bar entries, and any item below them by name.
  const std::vector<std::unique_ptr<MenuItem>>& menus() const { return menus_; }
  MenuItem& menuItem(std::string_view name) const;

  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& caption) { set(caption_, caption, Aspect::Caption); }
  const Rect& rect() const { return rect_; }
  void move(int left, int top) { set(rect_, Rect{left, top, rect_.width, rect_.height}, Aspect::Rect); }
  void resize(int width, int height) { set(rect_, Rect{rect_.left, rect_.top, width, height}, Aspect::Rect); }
  // The back end reports where the user moved or sized the window.
  void setRect(const Rect& rect) { set(rect_, rect, Aspect::Rect); }
  bool isVisible() const { return visible_; }
  void show() { set(visible_, true, Aspect::Visible); }
  void hide() { set(visible_, false, Aspect::Visible); }
  // Shows the window in front of the others, also when it was open already.
  void bringToFront() {
    show();
    changed(Aspect::Front);
  }
  bool isOnTop() const { return onTop_; }
  void setOnTop(bool onTop) { set(onTop_, onTop, Aspect::OnTop); }
  // The window's outline: the pixels of the picture (the bytes of an image file) that are not
  // the key colour (0x00BBGGRR). The rest of the window is cut away, from sight and from the
  // mouse. An empty picture: the whole rectangle.
  const std::string& shape() const { return shape_; }
  int shapeKey() const { return shapeKey_; }
  void setShape(std::string encodedImage, int keyColour) {
    shape_ = std::move(encodedImage);
    shapeKey_ = keyColour;
    changed(Aspect::Shape);
  }
  const std::string& icon() const { return icon_; }
  void setIcon(std::string encodedImage) { set(icon_, encodedImage, Aspect::Icon); }
  // What the window paints over its client area (a full-screen overlay draws this way).
  const DrawList& drawing() const { return drawing_; }
  void setDrawing(DrawList drawing) {
    drawing_ = std::move(drawing);
    changed(Aspect::Drawing);
  }
  // The same, for a drawing that looks like the one before outside `area`: only the area is
  // painted again, which keeps a full-screen drawing fast when a small part of it moves.
  void setDrawing(DrawList drawing, Rect area) {
    drawing_ = std::move(drawing);
    changedArea_ = area;
    changed(Aspect::Drawing);
    changedArea_.reset();
  }
  // While the peers hear of a drawing set with an area: that area.
  const std::optional<Rect>& changedArea() const { return changedArea_; }
  // Paints again soon, raising Paint first: a handler may set the drawing at the last moment.
  void repaint() { changed(Aspect::Drawing); }

  const Pointer& pointer() const { return pointer_; }
  void setPointer(Pointer pointer) { set(pointer_, std::move(pointer), Aspect::Pointer); }
  void setPointer(PointerShape shape) { setPointer(Pointer{.shape = shape}); }

  // While the window holds the mouse capture, its mouse events come wherever the pointer is, as
  // when a drag leaves the window. The capture ends at releaseMouse(), when the window hides or
  // closes, or when another program takes the pointer: then MouseCaptureLost is raised.
  bool hasMouseCapture() const { return mouseCaptured_; }
  void captureMouse() { set(mouseCaptured_, true, Aspect::MouseCapture); }
  void releaseMouse() { set(mouseCaptured_, false, Aspect::MouseCapture); }
  // For back ends: the capture ended without releaseMouse().
  void mouseCaptureLost() {
    if (!mouseCaptured_) return;
    mouseCaptured_ = false;
    raise(Event::MouseCaptureLost);
  }

  // Asks to close: Destroying is raised, the back end destroys the window and a modal window's
  // loop ends. The model stays, but shows nothing any more; build a new window to show it again.
  void close() {
    closing_ = true;
    changed(Aspect::Closing);
  }
  bool isClosing() const { return closing_; }
  // The user's close box: raises CloseRequested when the program handles it, otherwise closes.
  void requestClose();

  // A key the user pressed in this window, wherever its focus is. A key that is the shortcut of
  // a visible menu item chooses that item (if it is enabled) and returns true; so does Alt with
  // the mnemonic of a button or check box on show ("&Z" in its caption), which clicks it. Any
  // other key raises KeyDown and returns false: it goes on to the control with the focus.
  bool pressKey(const EventArgs& key);

  // Visible, enabled, and inside parents that are (on the page shown, in a tab control).
  bool isOnShow(const Control& control) const;

  // The design name of the control that has the keyboard focus; empty when the focus is in no
  // control of this window (another program's window is active, for example). Back ends
  // report every change.
  const std::string& focusedControl() const { return focused_; }
  void setFocusedControl(const std::string& name) { focused_ = name; }

  // For back ends. Created is raised once, right before the window first shows: a window is
  // built hidden, so the logic can bind its handlers before Created runs.
  bool isCreated() const { return created_; }
  void raiseCreatedOnce() {
    if (created_) return;
    created_ = true;
    raise(Event::Created);
  }
  // Raised by back ends as the window ends; only the first call raises it.
  void raiseDestroyingOnce() {
    if (destroyed_) return;
    destroyed_ = true;
    raise(Event::Destroying);
  }
  // The back end's window object: owned here, so the window leaves the screen with its model.
  void adoptPeer(std::unique_ptr<Peer> peer) {
    ownedPeer_ = std::move(peer);
    attach(ownedPeer_.get());
  }

private:
  void checkedInGroup(CheckBox& radio);
  Control* mnemonicControl(const EventArgs& key) const;

  WindowDesign design_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<std::unique_ptr<MenuItem>> menus_;
  std::string caption_;
  Rect rect_;
  bool visible_;
  bool onTop_ = false;
  bool closing_ = false;
  std::string focused_;
  bool created_ = false;
  bool destroyed_ = false;
  std::string icon_;
  std::string shape_;
  int shapeKey_ = 0;
  DrawList drawing_;
  std::optional<Rect> changedArea_;
  Pointer pointer_;
  bool mouseCaptured_ = false;
  std::unique_ptr<Peer> ownedPeer_; // last: goes first, while the controls it mirrors still exist
};

} // namespace ui
