#include "ui/fake/fake_toolkit.h"

#include <algorithm>

namespace ui {

// Raises Created at the first show and Destroying at close, as the real back end does, and keeps
// the toolkit's list of open windows.
class FakeToolkit::WindowPeer : public Peer {
public:
  WindowPeer(Window& window, FakeToolkit& toolkit) : window_(window), toolkit_(toolkit) {
    toolkit_.windows_.push_back(&window_);
  }
  ~WindowPeer() override { forget(); }

  void update(Aspect aspect) override {
    if (aspect == Aspect::Visible && window_.isVisible() && isOpen()) window_.raiseCreatedOnce();
    if (aspect == Aspect::Closing && isOpen()) {
      forget();
      window_.raise(Event::Destroying);
    }
  }

  std::weak_ptr<bool> lifetime() const { return alive_; }

private:
  bool isOpen() const {
    return std::find(toolkit_.windows_.begin(), toolkit_.windows_.end(), &window_) != toolkit_.windows_.end();
  }
  void forget() { std::erase(toolkit_.windows_, &window_); }

  Window& window_;
  FakeToolkit& toolkit_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

std::unique_ptr<Window> FakeToolkit::createWindow(const WindowDesign& design) {
  auto window = std::make_unique<Window>(design);
  auto peer = std::make_unique<WindowPeer>(*window, *this);
  if (design.visible) {
    post([lifetime = peer->lifetime(), w = window.get()] {
      if (!lifetime.expired() && w->isVisible() && !w->isClosing()) w->raiseCreatedOnce();
    });
  }
  window->adoptPeer(std::move(peer));
  return window;
}

void FakeToolkit::runModal(Window& window) {
  if (window.isClosing()) return;
  modalWindows.push_back(window.design().name);
  window.show();
  window.raiseCreatedOnce();
  if (onModal) onModal(window);
  if (!window.isClosing()) window.close();
}

void FakeToolkit::post(std::function<void()> task) {
  std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
}

int FakeToolkit::runPending() {
  int ran = 0;
  for (;;) {
    std::function<void()> task;
    {
      std::lock_guard lock(mutex_);
      if (tasks_.empty()) return ran;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    task();
    ++ran;
  }
}

int FakeToolkit::run() {
  while (!exitCode_ && runPending() > 0) {
  }
  return exitCode_.value_or(0);
}

Window* FakeToolkit::findWindow(std::string_view name) const {
  for (Window* window : windows_)
    if (window->design().name == name) return window;
  return nullptr;
}

} // namespace ui
