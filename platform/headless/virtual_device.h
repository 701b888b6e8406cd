// The parts of a device that a test or the driver works by hand.
#pragma once

#include <utility>

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/input.h"
#include "platform/storage_permission.h"
#include "platform/task_queue.h"

namespace platform::headless {

// Time stands still until advance() is called. Both readings rest on elapsed_ and so move
// together: with a start of 1000 ms, advancing by 16 ms gives 16 since the start and a Unix time
// of 1016.
class VirtualClock : public Clock {
 public:
  explicit VirtualClock(std::chrono::milliseconds unixTimeAtStart) : start_(unixTimeAtStart) {}

  std::chrono::milliseconds sinceStart() const override { return elapsed_; }
  std::chrono::milliseconds unixTime() const override { return start_ + elapsed_; }

  void advance(std::chrono::milliseconds by) { elapsed_ += by; }

 private:
  std::chrono::milliseconds start_;
  std::chrono::milliseconds elapsed_{0};
};

class QueuedInput : public Input {
 public:
  /// Returns at once, and lets no time pass.
  std::vector<InputEvent> wait(std::chrono::milliseconds) override {
    // Hands over the events in the order they were pushed and leaves the queue empty, so each is
    // delivered once.
    return std::exchange(events_, {});
  }
  // The text area is ignored; only the fact that typing is on is kept, for typing() to tell.
  void startTextInput(const Rect&) override { typing_ = true; }
  void stopTextInput() override { typing_ = false; }
  void showHand(bool) override {}

  void push(InputEvent event) { events_.push_back(std::move(event)); }
  bool typing() const { return typing_; }

 private:
  std::vector<InputEvent> events_;
  bool typing_ = false;
};

class PresetPermission : public StoragePermission {
 public:
  PresetPermission(TaskQueue& tasks, bool granted) : tasks_(tasks), granted_(granted) {}

  Subscription request(std::function<void(bool)> onAnswer) override {
    ++requests_;
    // The answer is read when the task runs, not when it is posted, so a setGranted() in between
    // still changes it. The task holds `this`, so the object must still exist when it runs.
    return tasks_.post([this, onAnswer = std::move(onAnswer)] { onAnswer(granted_); });
  }

  void setGranted(bool granted) { granted_ = granted; }
  int requests() const { return requests_; }

 private:
  TaskQueue& tasks_;
  bool granted_;
  int requests_ = 0;
};

class VirtualDevice : public Device {
 public:
  std::string os() const override { return "Headless"; }
  std::string manufacturer() const override { return "SQN"; }
  std::string model() const override { return "Virtual"; }
  bool networkReachable() const override { return reachable_; }
  void poll() override {
    // The exchange returns the value last reported and stores the present one, so a change is
    // reported once. Going offline and back online between two polls reports nothing.
    if (std::exchange(reported_, reachable_) != reachable_) reportReachability(reachable_);
  }

  // Listeners hear of the change at the next poll(), while networkReachable() tells it at once.
  void setNetworkReachable(bool reachable) { reachable_ = reachable; }

 private:
  bool reachable_ = true;
  // Starts equal to reachable_, so that a first poll without a change stays silent.
  bool reported_ = true;
};

}  // namespace platform::headless
