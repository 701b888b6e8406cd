// The player's leave to use shared storage.
#pragma once

#include <functional>

#include "platform/subscription.h"

namespace platform {

class StoragePermission {
 public:
  virtual ~StoragePermission() = default;

  /// The answer comes from a later Platform::poll().
  virtual Subscription request(std::function<void(bool granted)> onAnswer) = 0;
};

}  // namespace platform
