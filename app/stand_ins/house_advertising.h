// Stands in for an advertising client: its one video is a short animation of the maker's own.
#pragma once

#include "app/stand_ins/overlay.h"
#include "platform/advertising.h"
#include "platform/reporter.h"

namespace app::stand_ins {

class HouseAdvertising : public platform::Advertising {
 public:
  HouseAdvertising(runtime::Stage& stage, Overlay& overlay);

  platform::Subscription initialise(const std::string& appUnitId,
                                    std::function<void(platform::AdEvent)> listener) override;
  void loadRewardedVideo(const std::string& unitId) override;
  bool rewardedVideoReady() const override { return ready_; }
  void showRewardedVideo() override;

 private:
  void advance(runtime::Clip& video);

  Overlay& overlay_;
  platform::Reporter<platform::AdEvent> events_;
  platform::Subscription activation_;
  platform::Subscription deactivation_;
  bool inForeground_ = true;
  bool ready_ = false;
};

}  // namespace app::stand_ins
