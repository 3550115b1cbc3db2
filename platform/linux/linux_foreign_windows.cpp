#include "platform/linux/linux_foreign_windows.h"

#include <atspi/atspi.h>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace platform {

namespace {

// A responsive program answers in about a millisecond; a hung one holds the caller's thread
// for this long (libatspi may wait up to twice as long before it gives up).
constexpr int kCallTimeoutMs = 200;
// How long a program that let a call run out is not asked again.
constexpr auto kSilence = std::chrono::seconds(5);
constexpr int kMaxDepth = 64; // a tree deeper than this is not a real window

struct GObjectUnref {
  void operator()(void* object) const { g_object_unref(object); }
};
template <typename T> using Ref = std::unique_ptr<T, GObjectUnref>;

// The calls of one question to a program, each made through ask(). libatspi answers a call
// that ran out of time with an empty result and no error, so a call is timed: once one took the
// whole timeout, the program is taken for hung and no further call is made.
class BusCalls {
public:
  BusCalls() = default;
  BusCalls(const BusCalls&) = delete;
  BusCalls& operator=(const BusCalls&) = delete;
  ~BusCalls() { g_clear_error(&error_); }

  // call(GError**) once unless a call ran out before; an empty result if it does not run.
  template <typename Call> auto ask(Call call) {
    using Result = decltype(call(&error_));
    if (ranOut_) return Result{};
    g_clear_error(&error_);
    auto start = std::chrono::steady_clock::now();
    Result result = call(&error_);
    if (std::chrono::steady_clock::now() - start >= std::chrono::milliseconds(kCallTimeoutMs)) ranOut_ = true;
    return result;
  }
  bool failed() const { return error_ || ranOut_; } // the last call, or any that ran out
  bool ranOut() const { return ranOut_; }

private:
  GError* error_ = nullptr;
  bool ranOut_ = false;
};

std::string takeString(gchar* text) {
  std::string result = text ? text : "";
  g_free(text);
  return result;
}

// Connects once per process; false when no accessibility bus can be reached.
bool busReady() {
  static const bool ready = [] {
    if (atspi_init() == 2) return false;
    atspi_set_timeout(kCallTimeoutMs, -1); // -1: no longer grace for programs that just started
    return true;
  }();
  return ready;
}

bool hasClass(xcb_connection_t* connection, xcb_window_t window) {
  return readProperty(connection, window, XCB_ATOM_WM_CLASS).type != XCB_ATOM_NONE;
}

std::string windowTitle(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t netWmName) {
  XcbProperty netName = readProperty(connection, window, netWmName);
  if (netName.type != XCB_ATOM_NONE) return netName.bytes;
  XcbProperty name = readProperty(connection, window, XCB_ATOM_WM_NAME);
  return name.type == XCB_ATOM_STRING ? latin1ToUtf8(name.bytes) : name.bytes;
}

bool hasState(AtspiAccessible* accessible, AtspiStateType state, BusCalls& calls) {
  Ref<AtspiStateSet> states(calls.ask([&](GError**) { return atspi_accessible_get_state_set(accessible); }));
  return states && atspi_state_set_contains(states.get(), state);
}

std::string name(AtspiAccessible* accessible, BusCalls& calls) {
  return takeString(calls.ask([&](GError** e) { return atspi_accessible_get_name(accessible, e); }));
}

AtspiAccessible* child(AtspiAccessible* parent, int index, BusCalls& calls) {
  return calls.ask([&](GError** e) { return atspi_accessible_get_child_at_index(parent, index, e); });
}

int childCount(AtspiAccessible* parent, BusCalls& calls) {
  return calls.ask([&](GError** e) { return atspi_accessible_get_child_count(parent, e); });
}

// The showing accessible window of the process that contains the point, preferring the one
// named as the X window's title where windows of the program overlap.
AtspiAccessible* topLevelAt(std::uint32_t process, const std::string& title, int x, int y, BusCalls& calls) {
  Ref<AtspiAccessible> desktop(atspi_get_desktop(0));
  if (!desktop) return nullptr;
  int programs = childCount(desktop.get(), calls);
  for (int i = 0; i < programs && !calls.ranOut(); ++i) {
    Ref<AtspiAccessible> program(child(desktop.get(), i, calls));
    if (!program ||
        calls.ask([&](GError** e) { return atspi_accessible_get_process_id(program.get(), e); }) != process)
      continue;
    Ref<AtspiAccessible> found;
    int windows = childCount(program.get(), calls);
    for (int w = 0; w < windows && !calls.ranOut(); ++w) {
      Ref<AtspiAccessible> window(child(program.get(), w, calls));
      if (!window || !hasState(window.get(), ATSPI_STATE_SHOWING, calls) || !calls.ask([&](GError** e) {
            return atspi_component_contains(ATSPI_COMPONENT(window.get()), x, y, ATSPI_COORD_TYPE_SCREEN, e);
          }))
        continue;
      bool titled = name(window.get(), calls) == title;
      if (!found || titled) found = std::move(window);
      if (titled) break;
    }
    return found.release();
  }
  return nullptr;
}

// The deepest accessible at the point, asking each level for its child there.
AtspiAccessible* deepestAt(Ref<AtspiAccessible> at, int x, int y, BusCalls& calls) {
  for (int depth = 0; at && depth < kMaxDepth; ++depth) {
    Ref<AtspiAccessible> inner(calls.ask([&](GError** e) {
      return atspi_component_get_accessible_at_point(ATSPI_COMPONENT(at.get()), x, y, ATSPI_COORD_TYPE_SCREEN, e);
    }));
    if (calls.failed() || !inner || inner.get() == at.get()) break;
    at = std::move(inner);
  }
  return at.release();
}

AtspiText* textOf(AtspiAccessible* accessible, BusCalls& calls) {
  return calls.ask([&](GError**) { return atspi_accessible_get_text_iface(accessible); });
}

AtspiEditableText* editableTextOf(AtspiAccessible* accessible, BusCalls& calls) {
  return calls.ask([&](GError**) { return atspi_accessible_get_editable_text_iface(accessible); });
}

void describe(AtspiAccessible* accessible, ForeignWindow& control, BusCalls& calls) {
  AtspiRole role = calls.ask([&](GError** e) { return atspi_accessible_get_role(accessible, e); });
  Ref<AtspiText> text(textOf(accessible, calls));
  Ref<AtspiEditableText> editable(editableTextOf(accessible, calls));
  if (role != ATSPI_ROLE_PASSWORD_TEXT && text && editable && hasState(accessible, ATSPI_STATE_EDITABLE, calls)) {
    control.kind = ControlKind::TextInput;
    control.text = takeString(calls.ask([&](GError** e) { return atspi_text_get_text(text.get(), 0, -1, e); }));
  } else {
    control.kind = role == ATSPI_ROLE_PUSH_BUTTON ? ControlKind::PushButton : ControlKind::Other;
    control.text = name(accessible, calls);
  }
}

// Replaces the selection, if there is one, and puts the text at the caret.
bool insertAtCaret(AtspiAccessible* input, const std::string& text, BusCalls& calls) {
  Ref<AtspiText> content(textOf(input, calls));
  Ref<AtspiEditableText> editable(editableTextOf(input, calls));
  if (!content || !editable) return false;
  int at = calls.ask([&](GError** e) { return atspi_text_get_caret_offset(content.get(), e); });
  if (calls.failed()) return false;
  if (calls.ask([&](GError** e) { return atspi_text_get_n_selections(content.get(), e); }) > 0) {
    AtspiRange* selection = calls.ask([&](GError** e) { return atspi_text_get_selection(content.get(), 0, e); });
    if (selection && selection->end_offset > selection->start_offset && calls.ask([&](GError** e) {
          return atspi_editable_text_delete_text(editable.get(), selection->start_offset, selection->end_offset, e);
        }))
      at = selection->start_offset;
    g_free(selection);
  }
  return calls.ask([&](GError** e) {
    return atspi_editable_text_insert_text(editable.get(), at, text.c_str(), static_cast<gint>(text.size()), e);
  }) && !calls.failed();
}

bool press(AtspiAccessible* button, BusCalls& calls) {
  Ref<AtspiAction> action(calls.ask([&](GError**) { return atspi_accessible_get_action_iface(button); }));
  return action && calls.ask([&](GError** e) { return atspi_action_get_n_actions(action.get(), e); }) > 0 &&
         calls.ask([&](GError** e) { return atspi_action_do_action(action.get(), 0, e); }) && !calls.failed();
}

} // namespace

LinuxForeignWindows::~LinuxForeignWindows() {
  for (const Known& known : known_) g_object_unref(known.accessible);
}

xcb_connection_t* LinuxForeignWindows::connection() {
  if (!connection_ || xcb_connection_has_error(connection_.get())) {
    connection_ = connectToDisplay(&root_);
    if (connection_) {
      netWmName_ = internAtom(connection_.get(), "_NET_WM_NAME");
      netWmPid_ = internAtom(connection_.get(), "_NET_WM_PID");
    }
  }
  return connection_.get();
}

// Descends from the root along the pointer's children to the first window with a WM_CLASS
// property: a program's top-level window, inside any window manager frame.
LinuxForeignWindows::Pointer LinuxForeignWindows::pointer() {
  xcb_connection_t* c = connection();
  if (!c) return {};
  Pointer where;
  xcb_window_t window = root_;
  for (int depth = 0; depth < kMaxDepth; ++depth) {
    xcb_query_pointer_reply_t* reply = xcb_query_pointer_reply(c, xcb_query_pointer(c, window), nullptr);
    if (!reply) return {};
    xcb_window_t child = reply->child;
    where.x = reply->root_x;
    where.y = reply->root_y;
    std::free(reply);
    if (child == XCB_WINDOW_NONE) return {};
    window = child;
    if (!hasClass(c, window)) continue;
    XcbProperty pid = readProperty(c, window, netWmPid_);
    if (pid.type != XCB_ATOM_CARDINAL || pid.bytes.size() != sizeof where.process) return {};
    std::memcpy(&where.process, pid.bytes.data(), sizeof where.process);
    where.title = windowTitle(c, window, netWmName_);
    return where;
  }
  return {};
}

ForeignWindow LinuxForeignWindows::windowUnderPointer() {
  Pointer where = pointer();
  if (where.process == 0 || where.process == static_cast<std::uint32_t>(::getpid()) || silent(where.process) ||
      !busReady())
    return {};
  BusCalls calls;
  Ref<AtspiAccessible> top(topLevelAt(where.process, where.title, where.x, where.y, calls));
  Ref<AtspiAccessible> at(top ? deepestAt(std::move(top), where.x, where.y, calls) : nullptr);
  ForeignWindow control;
  if (at && !calls.ranOut()) {
    control.handle = handleFor(at.get(), where.process);
    describe(at.get(), control, calls);
  }
  if (!calls.ranOut()) return control;
  silence(where.process);
  return {};
}

bool LinuxForeignWindows::silent(std::uint32_t process) {
  auto entry = silentUntil_.find(process);
  if (entry == silentUntil_.end()) return false;
  if (Clock::now() < entry->second) return true;
  silentUntil_.erase(entry);
  return false;
}

void LinuxForeignWindows::silence(std::uint32_t process) { silentUntil_[process] = Clock::now() + kSilence; }

WindowHandle LinuxForeignWindows::handleFor(AtspiAccessible* accessible, std::uint32_t process) {
  for (size_t i = 0; i < known_.size(); ++i)
    if (known_[i].accessible == accessible) return i + 1;
  known_.push_back({static_cast<AtspiAccessible*>(g_object_ref(accessible)), process});
  return known_.size();
}

AtspiAccessible* LinuxForeignWindows::reachable(WindowHandle window) {
  if (window == 0 || window > known_.size() || silent(known_[window - 1].process)) return nullptr;
  return known_[window - 1].accessible;
}

bool LinuxForeignWindows::insertText(WindowHandle window, const std::string& text) {
  AtspiAccessible* input = reachable(window);
  if (!input) return false;
  BusCalls calls;
  bool inserted = insertAtCaret(input, text, calls);
  if (calls.ranOut()) silence(known_[window - 1].process);
  return inserted;
}

bool LinuxForeignWindows::pressButton(WindowHandle window) {
  AtspiAccessible* button = reachable(window);
  if (!button) return false;
  BusCalls calls;
  bool pressed = press(button, calls);
  if (calls.ranOut()) silence(known_[window - 1].process);
  return pressed;
}

} // namespace platform
