// Delivers a client's reports in order, and never from inside the call that caused them.
#pragma once

#include <deque>
#include <utility>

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
    pending_.push_back(tasks_.post([this, report] {
      pending_.pop_front();
      listeners_.notify(report);
    }));
  }

 private:
  TaskQueue& tasks_;
  Listeners<Report> listeners_;
  std::deque<Subscription> pending_;
};

}  // namespace platform
