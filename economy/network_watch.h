// Shows a popup while the device has no network. It only informs: nothing waits for it.
#pragma once

#include "economy/context.h"

namespace economy {

class NetworkWatch {
 public:
  explicit NetworkWatch(const Context& context);

  /// Follows the device's reports from now on.
  void start();
  void checkNetworkAvailable();

 private:
  void onNetworkChanged(bool reachable);

  const Context& context_;
  Clip& internetPopup_;
  platform::Subscription reports_;
};

}  // namespace economy
