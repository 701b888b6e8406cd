/*
 * Turns the device's reachability into the visibility of one popup, with reported changes and
 * direct checks going through the same handler.
 */
#include "economy/network_watch.h"

namespace economy {

NetworkWatch::NetworkWatch(const Context& context)
    : context_(context), internetPopup_(context.shell["internetPopup"]) {
  hideOnClick(internetPopup_, "btnClose");
}

void NetworkWatch::start() {
  reports_ = context_.platform().device.onReachabilityChanged(
      [this](bool reachable) { onNetworkChanged(reachable); });
}

void NetworkWatch::checkNetworkAvailable() {
  // Reads the present state, rather than waiting for the next change.
  onNetworkChanged(context_.platform().device.networkReachable());
}

void NetworkWatch::onNetworkChanged(bool reachable) {
  if (reachable) {
    internetPopup_.visible = false;
  } else {
    context_.show(internetPopup_);
  }
}

}  // namespace economy
