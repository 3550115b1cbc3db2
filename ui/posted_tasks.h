#pragma once
// The work posted to the user-interface thread, held back while a modal loop runs that the work
// does not belong to: program logic never runs inside a message box or a modal window that it
// did not open itself (a recognition result waits until the question on screen is answered).
// Both back ends keep their posted work here, so that they agree on when it runs.

#include <deque>
#include <functional>
#include <mutex>
#include <vector>

namespace ui {

class PostedTasks {
public:
  // What a modal loop runs for: the window it shows, or any other address unique to the loop
  // (a message box's). Work posted for a window may run while that window's loop is innermost.
  using Owner = const void*;
  // The owner of the toolkit's own work (a window's first show): it runs even inside modal loops.
  static const Owner kToolkit;

  // wake, if given, is called after each post and after a modal loop ends, from the thread that
  // did it: the back end then calls runDue() on the user-interface thread.
  explicit PostedTasks(std::function<void()> wake = {}) : wake_(std::move(wake)) {}

  // Callable from any thread. Work without an owner runs when no modal loop runs.
  void post(std::function<void()> task, Owner owner = nullptr);
  // Runs the work that may run now, in the order it was posted, including the work it posts;
  // returns how many tasks ran.
  int runDue();
  // Forgets the work posted for this owner (its window is gone).
  void drop(Owner owner);

  void enterModal(Owner owner) { modal_.push_back(owner); }
  void leaveModal();
  bool inModal() const { return !modal_.empty(); }

private:
  struct Task {
    std::function<void()> run;
    Owner owner;
  };
  bool isDue(const Task& task) const;

  std::function<void()> wake_;
  std::mutex mutex_;
  std::deque<Task> tasks_;
  std::vector<Owner> modal_; // innermost last; touched on the user-interface thread only
};

// Marks a modal loop for the lifetime of the scope.
class ModalScope {
public:
  ModalScope(PostedTasks& tasks, PostedTasks::Owner owner) : tasks_(tasks) { tasks_.enterModal(owner); }
  ~ModalScope() { tasks_.leaveModal(); }
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;

private:
  PostedTasks& tasks_;
};

} // namespace ui
