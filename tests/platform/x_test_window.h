#pragma once
// A plain X window for tests on the virtual display: placed exactly where asked (there is no
// window manager), filled with one colour, recording the input it receives.

// GoogleTest first: the X headers define macros (None, Bool) that clash with its names.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

namespace testing_support {

// Tests that need a display skip without one.
#define SKIP_WITHOUT_DISPLAY()                                                                     \
  do {                                                                                             \
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display: Xvfb could not be started";      \
  } while (false)

class XTestWindow {
public:
  struct Options {
    int x = 100, y = 100, width = 200, height = 150;
    unsigned long colour = 0xFF0000; // 0xRRGGBB on a 24-bit display
    std::string wmClass;             // "instance\0Class" is written when not empty
    std::string wmClassInstance = "orvanta-test";
    std::optional<std::string> netWmName; // UTF-8
    std::optional<std::string> wmName;    // Latin-1
    std::optional<long> netWmPid;         // the process said to own the window
    Window parent = 0;                    // 0: the root window
  };

  explicit XTestWindow(Options options) : display_(XOpenDisplay(nullptr)) {
    Window parent = options.parent ? options.parent : DefaultRootWindow(display_);
    XSetWindowAttributes attributes{};
    attributes.background_pixel = options.colour;
    attributes.override_redirect = True;
    attributes.event_mask = KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask | StructureNotifyMask;
    window_ = XCreateWindow(display_, parent, options.x, options.y, static_cast<unsigned>(options.width),
                            static_cast<unsigned>(options.height), 0, CopyFromParent, InputOutput, CopyFromParent,
                            CWBackPixel | CWOverrideRedirect | CWEventMask, &attributes);
    if (!options.wmClass.empty()) {
      std::string value = options.wmClassInstance + '\0' + options.wmClass + '\0';
      XChangeProperty(display_, window_, XA_WM_CLASS, XA_STRING, 8, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(value.data()), static_cast<int>(value.size()));
    }
    if (options.netWmName)
      XChangeProperty(display_, window_, XInternAtom(display_, "_NET_WM_NAME", False),
                      XInternAtom(display_, "UTF8_STRING", False), 8, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(options.netWmName->data()),
                      static_cast<int>(options.netWmName->size()));
    if (options.wmName)
      XChangeProperty(display_, window_, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(options.wmName->data()),
                      static_cast<int>(options.wmName->size()));
    if (options.netWmPid)
      XChangeProperty(display_, window_, XInternAtom(display_, "_NET_WM_PID", False), XA_CARDINAL, 32,
                      PropModeReplace, reinterpret_cast<const unsigned char*>(&*options.netWmPid), 1);
    XMapRaised(display_, window_);
    waitFor(MapNotify);
    XSync(display_, False);
  }
  ~XTestWindow() {
    XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
  }
  XTestWindow(const XTestWindow&) = delete;
  XTestWindow& operator=(const XTestWindow&) = delete;

  Display* display() const { return display_; }
  Window window() const { return window_; }

  void focus() {
    XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
    XSync(display_, False);
  }
  void setColour(unsigned long colour) {
    XSetWindowBackground(display_, window_, colour);
    XClearWindow(display_, window_);
    XSync(display_, False);
  }

  // The next event of the type for this window; nullopt after a few seconds without one.
  std::optional<XEvent> waitFor(int type, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    XEvent event;
    while (std::chrono::steady_clock::now() < deadline) {
      if (XCheckTypedWindowEvent(display_, window_, type, &event)) return event;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return std::nullopt;
  }

private:
  Display* display_;
  Window window_ = 0;
};

} // namespace testing_support
