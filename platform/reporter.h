// Delivers a client's reports in order, and never from inside the call that caused them.
#pragma once

#include <utility>
#include <vector>

#include "platform/task_queue.h"

namespace platform {

template <class Report>
class Reporter {
 public:
  explicit Reporter(TaskQueue& tasks) : tasks_(tasks) {}

  Subscription listen(std::function<void(Report)> listener) {
    return listeners_.add(std::move(listener));
  }

  void post(Report report) {
    if (pending_.empty()) delivery_ = tasks_.post([this] { deliver(); });
    pending_.push_back(report);
  }

  /// Delivers what has been posted at once. Not for use inside a call of the client.
  void deliver() {
    for (const Report report : std::exchange(pending_, {})) listeners_.notify(report);
  }

 private:
  TaskQueue& tasks_;
  Listeners<Report> listeners_;
  std::vector<Report> pending_;
  Subscription delivery_;
};

}  // namespace platform
