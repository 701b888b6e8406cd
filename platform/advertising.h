// The client that shows rewarded videos.
#pragma once

#include <functional>
#include <string>

#include "platform/subscription.h"

namespace platform {

enum class AdEvent {
  kLoaded,
  kLoadFailed,
  kScreenPresented,
  kVideoOpened,
  kVideoStarted,
  kVideoRewarded,
  kScreenDismissed,
};

class Advertising {
 public:
  virtual ~Advertising() = default;

  /// Events are never reported from inside one of these calls.
  virtual Subscription initialise(const std::string& appUnitId,
                                  std::function<void(AdEvent)> listener) = 0;
  /// Requests a video, which is not shown when it arrives.
  virtual void loadRewardedVideo(const std::string& unitId) = 0;
  virtual bool rewardedVideoReady() const = 0;
  virtual void showRewardedVideo() = 0;
};

}  // namespace platform
