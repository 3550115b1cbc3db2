#pragma once
// The controls of a window as the program sees them: their state lives here, so logic and tests
// work without any toolkit; a back end's peer mirrors every change on the screen and reports
// what the user does by setting the state and raising the event.

#include "ui/design.h"
#include "ui/draw_list.h"
#include "ui/element.h"

#include <string>
#include <vector>

namespace ui {

class Control : public Element {
public:
  explicit Control(const ControlDesign& design)
      : kind_(design.kind), name_(design.name), parent_(design.parent), tabPage_(design.tabPage),
        caption_(design.caption), rect_(design.rect), visible_(design.visible), enabled_(design.enabled),
        textStyle_(design.textStyle) {}

  ControlKind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  const std::string& parentName() const { return parent_; }
  int tabPage() const { return tabPage_; }
  const TextStyle& textStyle() const { return textStyle_; }

  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& caption) { set(caption_, caption, Aspect::Caption); }
  const Rect& rect() const { return rect_; }
  void setRect(const Rect& rect) { set(rect_, rect, Aspect::Rect); }
  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { set(visible_, visible, Aspect::Visible); }
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { set(enabled_, enabled, Aspect::Enabled); }
  // A Windows colour value 0x00BBGGRR; -1: the default colour.
  int textColour() const { return textStyle_.colour; }
  void setTextColour(int colour) { set(textStyle_.colour, colour, Aspect::TextColour); }

  void click() { raise(Event::Clicked); }

private:
  ControlKind kind_;
  std::string name_;
  std::string parent_;
  int tabPage_;
  std::string caption_;
  Rect rect_;
  bool visible_;
  bool enabled_;
  TextStyle textStyle_;
};

// Label (also the transparent label), group box, button: a caption and nothing more. Each kind
// has a type of its own, so that Window::get<T> finds a control of another kind out.
class Label : public Control {
public:
  using Control::Control;
};
class Button : public Control {
public:
  using Control::Control;
};
class GroupBox : public Control {
public:
  using Control::Control;
};

class HyperLink : public Control {
public:
  explicit HyperLink(const ControlDesign& d) : Control(d), link_(d.link) {}
  const std::string& link() const { return link_; }
  void setLink(const std::string& link) { set(link_, link, Aspect::Link); }

private:
  std::string link_;
};

// Check box and radio button. Checking a radio button clears the others of its group (the radio
// buttons with the same parent and tab page); the window does that, because only it knows the group.
class CheckBox : public Control {
public:
  explicit CheckBox(const ControlDesign& d) : Control(d), checked_(d.checked) {}
  bool isChecked() const { return checked_; }
  void setChecked(bool checked);
  // The user's click: flips a check box, selects a radio button, then raises Clicked.
  void userClick();

  std::function<void(CheckBox&)> onCheckedForGroup; // set by the window for radio buttons

private:
  bool checked_;
};
// A radio button is a check box whose group the window keeps.
class RadioButton : public CheckBox {
public:
  using CheckBox::CheckBox;
};

class EditBox : public Control {
public:
  explicit EditBox(const ControlDesign& d) : Control(d), multiLine_(d.multiLine), readOnly_(d.readOnly) {}
  // The text is the control's caption.
  const std::string& text() const { return caption(); }
  void setText(const std::string& text) { setCaption(text); }
  void append(const std::string& text) { setCaption(caption() + text); }
  bool isMultiLine() const { return multiLine_; }
  bool isReadOnly() const { return readOnly_; }
  // The stretch of the text the program shows selected, in bytes of text(): [start, end). The
  // user's own selecting is not reported here.
  std::size_t selectionStart() const { return selectionStart_; }
  std::size_t selectionEnd() const { return selectionEnd_; }
  void select(std::size_t start, std::size_t end) {
    selectionStart_ = start;
    selectionEnd_ = end;
    changed(Aspect::Selection);
  }

private:
  bool multiLine_;
  bool readOnly_;
  std::size_t selectionStart_ = 0;
  std::size_t selectionEnd_ = 0;
};

// List box, drop-down list and tab control: items, one of them selected (-1: none).
class ItemControl : public Control {
public:
  explicit ItemControl(const ControlDesign& d)
      : Control(d), items_(d.items), data_(d.itemData), selection_(d.selection) {}

  const std::vector<std::string>& items() const { return items_; }
  int count() const { return static_cast<int>(items_.size()); }
  const std::string& item(int index) const { return items_.at(static_cast<size_t>(index)); }
  int itemData(int index) const {
    return index >= 0 && index < static_cast<int>(data_.size()) ? data_[static_cast<size_t>(index)] : 0;
  }
  // One item more at the end; a peer adds just that one, so filling a list line by line stays
  // linear. setItems replaces them all at once.
  void addItem(const std::string& item, int data = 0);
  void setItems(std::vector<std::string> items, std::vector<int> data = {});
  void clear() { setItems({}); }

  int selection() const { return selection_; }
  // An index outside the items selects nothing.
  void select(int index);

private:
  std::vector<std::string> items_;
  std::vector<int> data_;
  int selection_;
};
class ListBox : public ItemControl {
public:
  using ItemControl::ItemControl;
};
class ComboBox : public ItemControl {
public:
  using ItemControl::ItemControl;
};
// Items are the page captions, the selection the page shown.
class TabControl : public ItemControl {
public:
  using ItemControl::ItemControl;
};

class ReportList : public Control {
public:
  explicit ReportList(const ControlDesign& d) : Control(d), columns_(d.items), columnWidths_(d.itemData) {}
  const std::vector<std::string>& columns() const { return columns_; }
  // Widths in pixels of the first columns; the others are as wide as the toolkit makes them.
  const std::vector<int>& columnWidths() const { return columnWidths_; }
  const std::vector<std::vector<std::string>>& rows() const { return rows_; }
  void setRows(std::vector<std::vector<std::string>> rows);
  int selection() const { return selection_; }
  void select(int row);

private:
  std::vector<std::string> columns_;
  std::vector<int> columnWidths_;
  std::vector<std::vector<std::string>> rows_;
  int selection_ = -1;
};

class Slider : public Control {
public:
  explicit Slider(const ControlDesign& d)
      : Control(d), minimum_(d.minimum), maximum_(d.maximum), position_(d.position) {}
  int minimum() const { return minimum_; }
  int maximum() const { return maximum_; }
  int position() const { return position_; }
  // Held within minimum..maximum, as the slider holds it.
  void setPosition(int position);
  void setRange(int minimum, int maximum);

private:
  int minimum_;
  int maximum_;
  int position_;
};

// The number is the slider's position: held within a range the program may change while the
// window is open.
class SpinBox : public Slider {
public:
  using Slider::Slider;
  int value() const { return position(); }
  void setValue(int value) { setPosition(value); }
  // The user's change: the value (held within the range), then Changed.
  void userChange(int value) {
    setPosition(value);
    raise(Event::Changed);
  }
};

class StatusBar : public Control {
public:
  explicit StatusBar(const ControlDesign& d) : Control(d), panes_(d.panes) {}
  int paneCount() const { return static_cast<int>(panes_.size()); }
  const std::string& paneText(int pane) const { return panes_.at(static_cast<size_t>(pane)).text; }
  void setPaneText(int pane, const std::string& text);
  const std::string& paneTooltip(int pane) const { return panes_.at(static_cast<size_t>(pane)).tooltip; }
  void setPaneTooltip(int pane, const std::string& tooltip);
  const std::vector<StatusPane>& panes() const { return panes_; }

private:
  std::vector<StatusPane> panes_;
};

// Shows an image (the bytes of a JPEG, PNG or BMP file), or a drawing the program paints.
class PictureBox : public Control {
public:
  explicit PictureBox(const ControlDesign& d) : Control(d) {}
  const std::string& image() const { return image_; }
  void setImage(std::string encodedImage) { set(image_, encodedImage, Aspect::Image); }
  const DrawList& drawing() const { return drawing_; }
  void setDrawing(DrawList drawing) {
    drawing_ = std::move(drawing);
    changed(Aspect::Drawing);
  }
  // Paints again soon, raising Paint first: a handler may set the drawing at the last moment.
  void repaint() { changed(Aspect::Drawing); }

private:
  std::string image_;
  DrawList drawing_;
};

// A picture box that is clicked with the left button, like a button.
class PictureButton : public PictureBox {
public:
  using PictureBox::PictureBox;
};

// An embedded web page. After navigate(), the back end raises Loaded once the page has loaded
// (address() is then the page's own, after redirects and the links the user followed) or
// LoadFailed when it cannot be loaded, so that the program can show a page of its own instead.
// An empty address shows nothing and reports neither.
class HtmlBrowser : public Control {
public:
  explicit HtmlBrowser(const ControlDesign& d) : Control(d), address_(d.link) {}
  const std::string& address() const { return address_; }
  void navigate(const std::string& address) {
    address_ = address;
    html_.clear();
    changed(Aspect::Link);
  }
  // Shows the HTML text as the page, raising neither Loaded nor LoadFailed; the address stays
  // (a "retry" link of the text may lead to it again).
  void showHtml(std::string html) {
    html_ = std::move(html);
    changed(Aspect::Text);
  }
  const std::string& html() const { return html_; }

  // The pages before and after this one in the browser's history.
  bool canGoBack() const { return canGoBack_; }
  bool canGoForward() const { return canGoForward_; }
  void goBack() {
    if (canGoBack_) changed(Aspect::Back);
  }
  void goForward() {
    if (canGoForward_) changed(Aspect::Forward);
  }

  // For back ends.
  void pageLoaded(const std::string& address, bool canGoBack, bool canGoForward) {
    address_ = address;
    html_.clear();
    canGoBack_ = canGoBack;
    canGoForward_ = canGoForward;
    raise(Event::Loaded);
  }
  void pageFailed() { raise(Event::LoadFailed); }

private:
  std::string address_;
  std::string html_;
  bool canGoBack_ = false;
  bool canGoForward_ = false;
};

class Timer : public Control {
public:
  explicit Timer(const ControlDesign& d) : Control(d), interval_(d.interval) {}
  int interval() const { return interval_; }
  // 0 stops the timer.
  void setInterval(int milliseconds) { set(interval_, milliseconds < 0 ? 0 : milliseconds, Aspect::Interval); }
  bool isRunning() const { return interval_ > 0; }
  void tick() { raise(Event::TimerTick); }

private:
  int interval_;
};

} // namespace ui
