// Whether the backup on shared storage may be touched.
#pragma once

#include "platform/storage_permission.h"
#include "runtime/scheduler.h"

namespace shell {

class StorageAccess {
 public:
  explicit StorageAccess(platform::StoragePermission& permission) : permission_(permission) {}

  /// Asks the player. `onAnswer` runs after either answer.
  void request(runtime::Action onAnswer = {});
  bool permitted() const { return !permitCheck_; }

 private:
  void onPerm(bool granted) { permitCheck_ = !granted; }

  platform::StoragePermission& permission_;
  platform::Subscription request_;
  bool permitCheck_ = false;  // The last answer was a denial.
};

}  // namespace shell
