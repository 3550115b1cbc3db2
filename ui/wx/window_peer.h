#pragma once
// The wx side of a window: a frame with the designed caption, place, border and menu bar, a client
// area that holds the controls at their designed places and paints the window's drawing, and
// the window's own events.

#include "ui/window.h"
#include "ui/wx/canvas.h"
#include "ui/wx/control_peer.h"
#include "ui/wx/lifetime.h"
#include "ui/wx/menu_bar_peer.h"

#include <functional>
#include <memory>
#include <vector>
#include <wx/cursor.h>
#include <wx/evtloop.h>
#include <wx/frame.h>

namespace ui::wx {

class WindowPeer : public Peer {
public:
  // Builds the frame hidden; closed runs once the frame is gone.
  WindowPeer(Window& model, std::function<void()> closed);
  ~WindowPeer() override;

  void update(Aspect aspect) override;

  // Raises Created the first time, then shows the frame (if the model is still visible).
  void showFrame();
  // Shows the window in front of the owner (a top-level window, or nullptr) and returns when it
  // is closed; other windows take no input meanwhile.
  void runModal(wxWindow* owner);

  // nullptr once the window is closed.
  wxFrame* frame() const { return frame_; }
  Canvas* clientArea() const { return client_; }
  const Lifetime& lifetime() const { return lifetime_; }

private:
  void buildControls();
  void letLaterControlsTakeThePointer();
  bool dropDownListOpen() const;
  void reportFocus(wxWindow& widget, const std::string& name);
  void bindFrameEvents();
  void reportRect();
  void showShape();
  bool keepDesignedPlace();
  void showPointer();
  void loseMouseCapture();
  void close();
  void tearDown();

  Window& model_;
  std::function<void()> closed_;
  Lifetime lifetime_ = std::make_shared<bool>(true);
  wxFrame* frame_ = nullptr;
  Canvas* client_ = nullptr;
  std::vector<std::unique_ptr<ControlPeer>> controls_;
  std::unique_ptr<MenuBarPeer> menus_;
  wxGUIEventLoop* modalLoop_ = nullptr;
  bool syncingRect_ = false; // the frame's place is being passed between frame and model
  bool placed_ = false; // the frame has had its first place on screen
  wxCursor pictureCursor_; // the last pointer picture, decoded (invalid when it was no picture)
  std::string pictureCursorBytes_;
};

} // namespace ui::wx
