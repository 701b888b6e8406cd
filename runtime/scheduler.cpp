/*
 * Keeps delayed actions, repeating actions and eased animations as shared jobs in one list, and
 * calls them from run(). Each job carries a lease of its owner, and an expired lease is the one
 * sign that the job is over, whether it was cancelled or has finished. run() erases such jobs when
 * it starts; until then they stay in the list and are skipped.
 */
#include "runtime/scheduler.h"

#include <algorithm>

namespace runtime {
namespace {

constexpr Duration kAnimationStep{16};

}  // namespace

struct Scheduler::Job {
  Duration length;
  Action action;
  bool repeats = false;
  std::function<void(double)> step;
  Ease ease = Ease::kLinear;
  Duration due{};
  Lease owner;

  bool pending() const { return !owner.expired(); }
};

void Scheduler::Timer::cancel() const {
  if (const auto job = job_.lock()) job->owner.reset();
}

bool Scheduler::Timer::pending() const {
  const auto job = job_.lock();
  return job && job->pending();
}

Timer Scheduler::after(const Owner& owner, Duration delay, Action action) {
  return add(owner, {.length = delay, .action = std::move(action)});
}

Timer Scheduler::every(const Owner& owner, Duration period, Action action) {
  return add(owner, {.length = period, .action = std::move(action), .repeats = true});
}

Timer Scheduler::animate(const Owner& owner, Duration duration, Ease ease,
                         std::function<void(double)> step, Action onComplete) {
  return add(
      owner,
      {.length = duration, .action = std::move(onComplete), .step = std::move(step), .ease = ease});
}

Timer Scheduler::add(const Owner& owner, Job job) {
  job.due = clock_.sinceStart() + job.length;
  job.owner = owner.lease();
  return Timer(jobs_.emplace_back(std::make_shared<Job>(std::move(job))));
}

void Scheduler::run() {
  const Duration now = clock_.sinceStart();
  std::erase_if(jobs_, [](const auto& job) { return !job->pending(); });
  // A copy, because a job may add others; those wait for the next call.
  auto jobs = jobs_;
  // Jobs due at the same moment run in the order they were added.
  std::ranges::stable_sort(jobs, {}, [](const auto& job) { return job->due; });
  for (const auto& job : jobs) {
    // An earlier job of this pass may have cancelled this one.
    if (!job->pending()) continue;
    if (job->due > now) {
      const std::chrono::duration<double> left = job->due - now;
      // With 100 ms left of 400, the share before easing is 1 - 0.25 = 0.75.
      if (job->step) job->step(eased(job->ease, 1 - left / job->length));
      continue;
    }
    // The next beat is set before the action runs, so the action can still cancel the job. With a
    // period of 100, a beat due at 1000 and run at 1030 is followed by one at 1100; run at 1250,
    // by one at 1350.
    if (job->repeats) {
      // After a stall the missed beats are dropped, not made up for.
      job->due = job->due + job->length > now ? job->due + job->length : now + job->length;
    } else {
      job->owner.reset();
    }
    if (job->step) job->step(1);
    if (job->action) job->action();
  }
}

std::optional<Duration> Scheduler::nextDue() const {
  std::optional<Duration> next;
  for (const auto& job : jobs_) {
    if (!job->pending()) continue;
    // An animation asks for a call within one step, or sooner if its end is nearer.
    const Duration due =
        job->step ? std::min(job->due, clock_.sinceStart() + kAnimationStep) : job->due;
    next = std::min(next.value_or(due), due);
  }
  return next;
}

}  // namespace runtime
