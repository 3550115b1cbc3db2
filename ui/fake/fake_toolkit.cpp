#include "ui/fake/fake_toolkit.h"

#include <algorithm>

namespace ui {

// Raises Created at the first show and Destroying at close, as the real back end does, and keeps
// the toolkit's list of open windows.
class FakeToolkit::WindowPeer : public Peer {
public:
  WindowPeer(Window& window, FakeToolkit& toolkit)
      : window_(window), toolkit_(toolkit), toolkitAlive_(toolkit.alive_) {
    toolkit_.windows_.push_back(&window_);
  }
  ~WindowPeer() override { forget(); }

  void update(Aspect aspect) override {
    if (aspect == Aspect::Visible && window_.isVisible() && isOpen()) window_.raiseCreatedOnce();
    if (aspect == Aspect::Closing && isOpen()) {
      forget();
      window_.raiseDestroyingOnce();
    }
  }

  std::weak_ptr<bool> lifetime() const { return alive_; }

private:
  bool isOpen() const {
    return !toolkitAlive_.expired() && std::find(toolkit_.windows_.begin(), toolkit_.windows_.end(), &window_) != toolkit_.windows_.end();
  }
  void forget() {
    if (toolkitAlive_.expired()) return;
    std::erase(toolkit_.windows_, &window_);
    toolkit_.tasks_.drop(&window_);
  }

  Window& window_;
  FakeToolkit& toolkit_;
  std::weak_ptr<bool> toolkitAlive_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

FakeToolkit::FakeToolkit() : dialogs_(&tasks_) {}

FakeToolkit::~FakeToolkit() { closeAll(); }

std::unique_ptr<Window> FakeToolkit::createWindow(const WindowDesign& design) {
  auto window = std::make_unique<Window>(design);
  auto peer = std::make_unique<WindowPeer>(*window, *this);
  if (design.visible) {
    // The first show is the toolkit's own work: it is not held back by a modal loop.
    tasks_.post(
        [lifetime = peer->lifetime(), w = window.get()] {
          if (!lifetime.expired() && w->isVisible() && !w->isClosing()) w->raiseCreatedOnce();
        },
        PostedTasks::kToolkit);
  }
  window->adoptPeer(std::move(peer));
  return window;
}

void FakeToolkit::runModal(Window& window) {
  if (window.isClosing()) return;
  ModalScope modal(tasks_, &window);
  modalWindows.push_back(window.design().name);
  window.show();
  window.raiseCreatedOnce();
  if (onModal) onModal(window);
  runPending();
  if (!window.isClosing()) window.close();
}

int FakeToolkit::run() {
  while (!exitCode_ && runPending() > 0) {
  }
  if (exitCode_) closeAll();
  return exitCode_.value_or(0);
}

void FakeToolkit::closeAll() {
  while (!windows_.empty()) windows_.back()->close();
}

void FakeToolkit::focus(Window& window, std::string_view control) {
  window.control(control); // a name the design lacks is a programming error
  for (Window* other : windows_)
    if (other != &window) other->setFocusedControl("");
  window.setFocusedControl(std::string(control));
}

Window* FakeToolkit::findWindow(std::string_view name) const {
  for (Window* window : windows_)
    if (window->design().name == name) return window;
  return nullptr;
}

} // namespace ui
