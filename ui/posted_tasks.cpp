/*
 * Keeps one locked queue and runs, oldest first, whatever the innermost modal loop lets through.
 */
#include "ui/posted_tasks.h"

#include <algorithm>

namespace ui {

namespace {
const char toolkitWork = 0;
} // namespace

const PostedTasks::Owner PostedTasks::kToolkit = &toolkitWork;

void PostedTasks::post(std::function<void()> task, Owner owner) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back({std::move(task), owner});
  }
  // Called with the mutex free, so that wake_ may itself post without deadlock.
  if (wake_) wake_();
}

bool PostedTasks::isDue(const Task& task) const {
  // Only the innermost owner counts: with loop B open inside loop A, work for A waits until B
  // ends.
  return modal_.empty() || task.owner == kToolkit || (task.owner && task.owner == modal_.back());
}

int PostedTasks::runDue() {
  int ran = 0;
  for (;;) {
    std::function<void()> run;
    {
      std::lock_guard lock(mutex_);
      // Searches from the front each time, as the task just run may have changed the queue or the
      // modal loops.
      auto due = std::find_if(tasks_.begin(), tasks_.end(), [this](const Task& task) { return isDue(task); });
      if (due == tasks_.end()) return ran;
      run = std::move(due->run);
      tasks_.erase(due);
    }
    run();
    ++ran;
  }
}

void PostedTasks::drop(Owner owner) {
  std::lock_guard lock(mutex_);
  std::erase_if(tasks_, [owner](const Task& task) { return task.owner == owner; });
}

void PostedTasks::leaveModal() {
  modal_.pop_back();
  if (wake_) wake_();
}

} // namespace ui
