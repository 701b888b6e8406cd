// Work put off until the main loop next polls the platform.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/subscription.h"

namespace platform {

class TaskQueue {
 public:
  using Task = std::function<void()>;

  Subscription post(Task task);
  /// Runs the tasks posted so far, in order. Those that they post wait for the next call.
  void run();
  bool empty() const { return tasks_.empty(); }

 private:
  std::vector<std::weak_ptr<Task>> tasks_;
};

}  // namespace platform
