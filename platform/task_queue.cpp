/*
 * Keeps tasks weakly, so one whose Subscription is gone is skipped, and empties the list before
 * running any.
 */
#include "platform/task_queue.h"

namespace platform {

Subscription TaskQueue::post(Task task) {
  auto owned = std::make_shared<Task>(std::move(task));
  tasks_.push_back(owned);
  return Subscription(std::move(owned));
}

void TaskQueue::run() {
  for (const auto& weak : std::exchange(tasks_, {})) {
    if (const auto task = weak.lock()) (*task)();
  }
}

}  // namespace platform
