#pragma once
// Window designs as data: every window of the suite is written down as a table of controls and
// a menu tree, just as it is drawn, and built from that table by a back end.

#include <string>
#include <vector>

namespace ui {

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Rect&) const = default;
  bool isEmpty() const { return width <= 0 || height <= 0; }
};

// The smallest rectangle holding both; an empty one adds nothing.
inline Rect united(const Rect& a, const Rect& b) {
  if (a.isEmpty()) return b;
  if (b.isEmpty()) return a;
  const int left = a.left < b.left ? a.left : b.left, top = a.top < b.top ? a.top : b.top;
  const int right = a.left + a.width > b.left + b.width ? a.left + a.width : b.left + b.width;
  const int bottom = a.top + a.height > b.top + b.height ? a.top + a.height : b.top + b.height;
  return {left, top, right - left, bottom - top};
}

enum class ControlKind {
  Label,            // static text
  TransparentLabel, // text drawn over its parent's picture
  HyperLink,        // text that opens its link when clicked
  Button,
  CheckBox,
  RadioButton,      // radio buttons with the same parent (and tab page) form one group
  EditBox,          // one line, or many lines with Style::multiLine
  ListBox,
  ComboBox,         // a drop-down list: the user picks one of the items
  ReportList,       // rows of columns
  Slider,
  SpinBox,          // a number typed or stepped with up and down arrows (minimum, maximum, position)
  TabControl,       // pages; controls name their page with tabPage
  GroupBox,
  PictureBox,       // an image, or a drawing the program paints itself
  PictureButton,    // an image the user clicks
  StatusBar,        // panes of fixed widths
  HtmlBrowser,      // an embedded web page
  Timer,            // no window; ticks every interval milliseconds while the interval is not 0
};

struct StatusPane {
  int width = 0;
  std::string text;
  std::string tooltip;
};

// How a control's text is drawn when not in the default way (labels, edit boxes).
struct TextStyle {
  std::string face;    // a font family such as "宋体"; empty, or not installed: the default face
  int pixelHeight = 0; // the font's height in pixels, as Windows designs give it; 0: pointSize
  int pointSize = 0;  // 0: the default size
  bool bold = false;
  int colour = -1;    // a Windows colour value 0x00BBGGRR; -1: the default colour
  bool alignRight = false;
};

// The initial state of a control; what a kind does not use is ignored.
struct ControlDesign {
  ControlKind kind = ControlKind::Label;
  std::string name;        // the design name, e.g. "按钮10"
  std::string caption;     // caption, or an edit box's text
  Rect rect;               // relative to the parent's client area
  std::string parent;      // design name of the parent control; empty: the window
  int tabPage = -1;        // with a TabControl parent: the page that holds the control
  bool visible = true;
  bool enabled = true;
  bool checked = false;    // check box, radio button
  bool multiLine = false;  // edit box
  bool readOnly = false;   // edit box
  std::vector<std::string> items; // list/combo entries, tab captions, report columns
  std::vector<int> itemData;      // a number per item: combo box key codes, report column widths
  int selection = -1;             // selected item, or the tab page shown
  int minimum = 0;                // slider
  int maximum = 100;              // slider
  int position = 0;               // slider
  int interval = 0;               // timer, milliseconds
  std::vector<StatusPane> panes;  // status bar
  std::string link;               // hyperlink target, browser address
  TextStyle textStyle;
};

struct MenuItemDesign {
  std::string name;    // how the logic finds the item; the caption when empty
  std::string caption; // "-" is a separator
  bool checkable = false; // shows a check mark while checked
  bool checked = false;
  bool enabled = true;
  bool visible = true;
  std::string shortcut; // "Ctrl+F1", "F5"
  std::vector<MenuItemDesign> items; // a submenu
};

enum class Border {
  Sizable,   // a normal resizable frame
  Fixed,     // a frame that cannot be resized
  Dialog,    // a fixed dialog frame without minimise and maximise
  None,      // no frame at all (overlays, shaped windows)
};

struct WindowDesign {
  std::string name;    // the window's English name, e.g. "main window"
  std::string caption;
  Rect rect;           // position and outer size on the screen
  Border border = Border::Fixed;
  bool minimizeBox = true;
  bool visible = true;
  // Covers the primary monitor whatever rect says, stays in front and out of the task bar, and
  // takes the keyboard when it shows (a screen overlay). Use it with Border::None.
  bool fullScreen = false;
  std::vector<ControlDesign> controls;
  std::vector<MenuItemDesign> menus; // the menu bar: one entry per menu, its items below it
};

} // namespace ui

namespace ui {

// The head of every window's design table: a window that stays hidden until its logic has bound
// its events and shows it. The controls and menus follow.
inline WindowDesign hiddenWindowDesign(std::string name, std::string caption, Rect rect, Border border) {
  WindowDesign w;
  w.name = std::move(name);
  w.caption = std::move(caption);
  w.rect = rect;
  w.border = border;
  w.visible = false;
  return w;
}

} // namespace ui
