// The computer's description and its network, as Linux reports them.
#pragma once

#include <chrono>

#include "platform/clock.h"
#include "platform/device.h"

namespace platform::desktop {

class LinuxDevice : public Device {
 public:
  explicit LinuxDevice(const Clock& clock);

  std::string os() const override;
  std::string manufacturer() const override;
  std::string model() const override;
  /// Some interface other than the loopback is up and has an address. Nothing is sent to find out.
  bool networkReachable() const override { return reachable_; }
  void poll() override;

 private:
  const Clock& clock_;
  bool reachable_;
  std::chrono::milliseconds lastCheck_{0};
};

}  // namespace platform::desktop
