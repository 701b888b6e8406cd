// What the game runs on, and whether it is on a network.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/subscription.h"

namespace platform {

class Device {
 public:
  virtual ~Device() = default;

  virtual std::string os() const = 0;
  virtual std::string manufacturer() const = 0;
  virtual std::string model() const = 0;
  virtual bool networkReachable() const = 0;

  /// The listener is called from Platform::poll().
  Subscription onReachabilityChanged(std::function<void(bool reachable)> listener) {
    return listeners_.add(std::move(listener));
  }

  /// Reports a change of reachability, if there is one.
  virtual void poll() = 0;

 protected:
  void reportReachability(bool reachable) const { listeners_.notify(reachable); }

 private:
  Listeners<bool> listeners_;
};

}  // namespace platform
