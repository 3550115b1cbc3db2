/*
 * Plays a desktop in memory: peers attached to windows and controls listen for changes in the
 * models and answer with the events a screen would cause, mostly through tasks on one queue. That
 * work waits until runPending(), run() or runModal() drains the queue. Windows may outlive the
 * toolkit and tasks may outlive their peers, so peers test the toolkit's alive_, and tasks the
 * peer's, before touching either.
 */
#include "ui/fake/fake_toolkit.h"

#include <algorithm>
#include <utility>

namespace ui {

// Raises Paint soon after each repaint the element asks for, as a screen paints; a drawing set
// by the Paint handler itself asks for no second paint.
class FakeToolkit::Surface : public Peer {
public:
  Surface(Element& element, FakeToolkit& toolkit) : element_(element), toolkit_(toolkit), toolkitAlive_(toolkit.alive_) {}

  void update(Aspect aspect) override {
    // pending_ folds requests together: three drawing changes before the next run give one Paint.
    // The toolkit's lifetime is tested before toolkit_ is used, as that reference dangles once the
    // toolkit is gone.
    if (aspect != Aspect::Drawing || stopped_ || painting_ || pending_ || toolkitAlive_.expired()) return;
    pending_ = true;
    toolkit_.tasks_.post(
        [this, alive = std::weak_ptr<bool>(alive_)] {
          // alive must be tested first: once it has expired, this points to a destroyed surface
          // and stopped_ cannot be read.
          if (alive.expired() || stopped_) return;
          pending_ = false;
          painting_ = true;
          element_.raise(Event::Paint); // may destroy the element, and this surface with it
          if (!alive.expired()) painting_ = false;
        },
        PostedTasks::kToolkit);
  }

  // The window closed: it paints no more.
  void stop() { stopped_ = true; }

private:
  Element& element_;
  FakeToolkit& toolkit_;
  std::weak_ptr<bool> toolkitAlive_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool pending_ = false;
  bool painting_ = false;
  bool stopped_ = false;
};

// Loads the browser's pages when the posted work runs: each address loads, unless the toolkit
// holds it unreachable, and joins the history after the page shown, as browsers keep it.
class FakeToolkit::WebPage : public Peer {
public:
  WebPage(HtmlBrowser& browser, FakeToolkit& toolkit) : browser_(browser), toolkit_(toolkit), toolkitAlive_(toolkit.alive_) {
    if (!browser.address().empty()) update(Aspect::Link);
  }

  void update(Aspect aspect) override {
    if (stopped_ || toolkitAlive_.expired()) return;
    if (aspect == Aspect::Link) {
      const std::string address = browser_.address();
      if (address.empty()) return; // shows nothing
      later([this, address] {
        if (toolkit_.unreachableAddresses.count(address)) {
          browser_.pageFailed();
          return;
        }
        // Drops the pages ahead of the one shown. With history a, b, c and b shown (shown_ is 1),
        // loading d leaves a, b, d and shows index 2. Before the first page shown_ is -1, so the
        // size becomes 0.
        history_.resize(static_cast<size_t>(shown_ + 1));
        history_.push_back(address);
        show(shown_ + 1);
      });
    } else if (aspect == Aspect::Back || aspect == Aspect::Forward) {
      const int step = aspect == Aspect::Back ? -1 : 1;
      later([this, step] { show(shown_ + step); });
    }
  }
  void stop() { stopped_ = true; }

private:
  void later(std::function<void()> load) {
    toolkit_.tasks_.post(
        [alive = std::weak_ptr<bool>(alive_), this, load = std::move(load)] {
          if (!alive.expired() && !stopped_) load();
        },
        PostedTasks::kToolkit);
  }
  void show(int index) {
    if (index < 0 || index >= static_cast<int>(history_.size())) return;
    shown_ = index;
    browser_.pageLoaded(history_[static_cast<size_t>(index)], index > 0, index + 1 < static_cast<int>(history_.size()));
  }

  HtmlBrowser& browser_;
  FakeToolkit& toolkit_;
  std::weak_ptr<bool> toolkitAlive_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::vector<std::string> history_;
  int shown_ = -1;
  bool stopped_ = false;
};

// Raises Created at the first show and Destroying at close, as the real back end does, and keeps
// the toolkit's list of open windows.
class FakeToolkit::WindowPeer : public Peer {
public:
  WindowPeer(Window& window, FakeToolkit& toolkit)
      : window_(window), toolkit_(toolkit), toolkitAlive_(toolkit.alive_), surface_(window, toolkit) {
    toolkit_.windows_.push_back(&window_);
    restack();
    for (const auto& control : window.controls()) {
      if (dynamic_cast<PictureBox*>(control.get())) {
        pictures_.push_back(std::make_unique<Surface>(*control, toolkit));
        control->attach(pictures_.back().get());
      } else if (auto* browser = dynamic_cast<HtmlBrowser*>(control.get())) {
        pages_.push_back(std::make_unique<WebPage>(*browser, toolkit));
        control->attach(pages_.back().get());
      }
    }
  }
  ~WindowPeer() override { forget(); }

  void update(Aspect aspect) override {
    surface_.update(aspect);
    if (aspect == Aspect::Visible && window_.isVisible() && isOpen()) window_.raiseCreatedOnce();
    if (aspect == Aspect::Visible || aspect == Aspect::Front) restack();
    if ((aspect == Aspect::Visible && !window_.isVisible()) || aspect == Aspect::Closing) window_.mouseCaptureLost();
    if (aspect == Aspect::Closing && isOpen()) {
      // Forgotten first, so that a Destroying handler no longer finds the window in the lists, and
      // closing it again there finds isOpen() false.
      forget();
      window_.raiseDestroyingOnce();
    }
  }

  std::weak_ptr<bool> lifetime() const { return alive_; }

private:
  bool isOpen() const {
    return !toolkitAlive_.expired() && std::find(toolkit_.windows_.begin(), toolkit_.windows_.end(), &window_) != toolkit_.windows_.end();
  }
  // A window that shows comes to the front; a hidden one leaves the stack.
  void restack() {
    if (toolkitAlive_.expired()) return;
    std::erase(toolkit_.stacking_, &window_);
    if (window_.isVisible()) toolkit_.stacking_.push_back(&window_);
  }
  void forget() {
    surface_.stop();
    for (auto& picture : pictures_) picture->stop();
    for (auto& page : pages_) page->stop();
    // Surfaces and pages are stopped even without a toolkit, but its lists and queue went with it.
    // The destructor calls this again after a close, when there is nothing left to erase.
    if (toolkitAlive_.expired()) return;
    std::erase(toolkit_.windows_, &window_);
    std::erase(toolkit_.stacking_, &window_);
    toolkit_.tasks_.drop(&window_);
  }

  Window& window_;
  FakeToolkit& toolkit_;
  std::weak_ptr<bool> toolkitAlive_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  Surface surface_;
  std::vector<std::unique_ptr<Surface>> pictures_;
  std::vector<std::unique_ptr<WebPage>> pages_;
};

FakeToolkit::FakeToolkit() : dialogs_(&tasks_) {}

// Closes in the destructor body, while alive_ and the lists still exist: later the peers would
// take the toolkit for gone and raise no Destroying.
FakeToolkit::~FakeToolkit() { closeAll(); }

std::unique_ptr<Window> FakeToolkit::createWindow(const WindowDesign& design) {
  auto window = std::make_unique<Window>(design);
  if (design.fullScreen) window->setRect(monitor);
  auto peer = std::make_unique<WindowPeer>(*window, *this);
  if (design.visible) {
    // The first show is the toolkit's own work: it is not held back by a modal loop.
    tasks_.post(
        [lifetime = peer->lifetime(), w = window.get()] {
          // w is read only if the peer, which the window owns, still lives: the window may have
          // been destroyed since the task was posted.
          if (!lifetime.expired() && w->isVisible() && !w->isClosing()) w->raiseCreatedOnce();
        },
        PostedTasks::kToolkit);
  }
  window->adoptPeer(std::move(peer));
  return window;
}

void FakeToolkit::runModal(Window& window, Window* owner) {
  if (window.isClosing()) return;
  // Entered before show(), so that work a Created handler posts without an owner already waits at
  // least until this loop ends.
  ModalScope modal(tasks_, &window);
  modalWindows.push_back(window.design().name);
  modalOwners_[window.design().name] = owner;
  window.show();
  window.raiseCreatedOnce();
  if (auto hook = modalHooks_.find(window.design().name); hook != modalHooks_.end())
    hook->second(window);
  else if (onModal)
    onModal(window);
  // Runs what the hook posted to this window while its loop is still innermost; closing first
  // would drop that work.
  runPending();
  if (!window.isClosing()) window.close();
}

int FakeToolkit::runPending() {
  int ran = tasks_.runDue();
  while (!later_.empty()) {
    // Takes the list whole, so a task that calls postAfter() while these run fills a fresh list
    // for the next round. If A is posted, B is posted for later and A posts C, the order is A, C,
    // B and the result is 3.
    for (auto& task : std::exchange(later_, {})) tasks_.post(std::move(task));
    ran += tasks_.runDue();
  }
  return ran;
}

int FakeToolkit::run() {
  // quit() is noticed between passes, so the pass that calls it still finishes its due work.
  // Without quit() the windows stay open and the result is 0.
  while (!exitCode_ && runPending() > 0) {
  }
  if (exitCode_) closeAll();
  return exitCode_.value_or(0);
}

// Closes the newest window first and looks at the list anew each time, since a Destroying handler
// may close or open others. The loop ends only because the peers take closed windows out of
// windows_.
void FakeToolkit::closeAll() {
  while (!windows_.empty()) windows_.back()->close();
}

void FakeToolkit::focus(Window& window, std::string_view control) {
  window.control(control); // a name the design lacks is a programming error
  for (Window* other : windows_)
    if (other != &window) other->setFocusedControl("");
  window.setFocusedControl(std::string(control));
}

void FakeToolkit::popUpMenu(MenuItem& menu, Window* over) {
  poppedUp.push_back({&menu, over});
  auto choose = onPopUp; // the hook may replace itself
  if (MenuItem* chosen = choose ? choose(menu) : nullptr) chosen->choose();
}

bool FakeToolkit::isInFront(const Window& a, const Window& b) const {
  // b must lie before a in the list: with b, a stacked the answer is true. A hidden window is not
  // in the list, so the answer is false when either is hidden.
  const auto top = std::find(stacking_.begin(), stacking_.end(), &a);
  return top != stacking_.end() && std::find(stacking_.begin(), top, &b) != top;
}

Window* FakeToolkit::modalOwner(std::string_view designName) const {
  auto it = modalOwners_.find(designName);
  return it == modalOwners_.end() ? nullptr : it->second;
}

Window* FakeToolkit::findWindow(std::string_view name) const {
  for (Window* window : windows_)
    if (window->design().name == name) return window;
  return nullptr;
}

} // namespace ui
