// Timers and animations. They run on the platform's clock, whatever the frame rate.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/clock.h"
#include "runtime/easing.h"
#include "runtime/lifetime.h"

namespace runtime {

using Duration = std::chrono::milliseconds;
using Action = std::function<void()>;

class Scheduler {
  struct Job;

 public:
  /// Refers to a timer or an animation. Dropping it cancels nothing: the job belongs to its owner.
  class Timer {
   public:
    Timer() = default;
    void cancel() const;
    bool pending() const;

   private:
    friend Scheduler;
    explicit Timer(std::weak_ptr<Job> job) : job_(std::move(job)) {}
    std::weak_ptr<Job> job_;
  };

  explicit Scheduler(const platform::Clock& clock) : clock_(clock) {}

  Timer after(const Owner& owner, Duration delay, Action action);
  Timer every(const Owner& owner, Duration period, Action action);
  /// Calls `step` with the eased share of the way, last with 1, and then `onComplete`.
  Timer animate(const Owner& owner, Duration duration, Ease ease, std::function<void(double)> step,
                Action onComplete = {});

  /// Runs what is due, earliest first, and moves the animations on.
  void run();
  /// When run() next has something to do.
  std::optional<Duration> nextDue() const;

 private:
  Timer add(const Owner& owner, Job job);

  const platform::Clock& clock_;
  std::vector<std::shared_ptr<Job>> jobs_;
};

using Timer = Scheduler::Timer;

}  // namespace runtime
