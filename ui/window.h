#pragma once
// A window built from its design: its controls by design name, its menu bar, its own state
// (caption, place, visibility) and its events. A back end realises it on the screen.

#include "ui/controls.h"
#include "ui/menu.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class Window : public Element {
public:
  explicit Window(const WindowDesign& design);

  const WindowDesign& design() const { return design_; }

  // The control with this design name, as the type its kind has. A name the design lacks, or
  // the wrong type, is a programming error and throws std::logic_error.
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
  bool isOnTop() const { return onTop_; }
  void setOnTop(bool onTop) { set(onTop_, onTop, Aspect::OnTop); }
  const std::string& icon() const { return icon_; }
  void setIcon(std::string encodedImage) { set(icon_, encodedImage, Aspect::Icon); }

  // Asks to close: the back end destroys the window; a modal window's loop ends.
  void close() {
    closing_ = true;
    changed(Aspect::Closing);
  }
  bool isClosing() const { return closing_; }

private:
  template <class T>
  void set(T& field, const T& value, Aspect aspect) {
    if (field == value) return;
    field = value;
    changed(aspect);
  }
  void checkedInGroup(CheckBox& radio);

  WindowDesign design_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<std::unique_ptr<MenuItem>> menus_;
  std::string caption_;
  Rect rect_;
  bool visible_;
  bool onTop_ = false;
  bool closing_ = false;
  std::string icon_;
};

} // namespace ui
