#pragma once
// What windows, controls, menu items and the tray icon share: named handlers for their events,
// and a peer, the back end's object that mirrors the element's state on the screen.

#include "ui/events.h"

#include <map>
#include <utility>

namespace ui {

// Which part of an element's state changed, so a peer refreshes only that.
enum class Aspect {
  Caption, Text, Visible, Enabled, Checked, Rect, Items, ItemAppended, Selection, Position, Range, Panes,
  Image, Drawing, Page, Interval, Link, Tooltip, Icon, OnTop, Closing, Front, TextColour, Shape, Pointer,
  MouseCapture, Back, Forward,
};

class Peer {
public:
  virtual ~Peer() = default;
  virtual void update(Aspect aspect) = 0;
};

class Element {
public:
  virtual ~Element() = default;

  // One handler per event; a new one replaces the old.
  void on(Event event, Handler handler) { handlers_[event] = std::move(handler); }
  void on(Event event, std::function<void()> handler) {
    handlers_[event] = [h = std::move(handler)](const EventArgs&) { h(); };
  }
  bool handles(Event event) const { return handlers_.count(event) != 0; }

  // Runs the handler, as the back end does when the user acts (and tests do through the fake).
  void raise(Event event, const EventArgs& args = {}) {
    auto it = handlers_.find(event);
    if (it == handlers_.end()) return;
    Handler handler = it->second; // the handler may replace itself while it runs
    handler(args);
  }

  void attach(Peer* peer) { peer_ = peer; }
  Peer* peer() const { return peer_; }

protected:
  void changed(Aspect aspect) {
    if (peer_) peer_->update(aspect);
  }
  // Stores a new value of the element's state and tells the peer, unless nothing changed.
  template <class T>
  void set(T& field, T value, Aspect aspect) {
    if (field == value) return;
    field = std::move(value);
    changed(aspect);
  }

private:
  std::map<Event, Handler> handlers_;
  Peer* peer_ = nullptr;
};

} // namespace ui
