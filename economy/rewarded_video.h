// The rewarded video: keeps one ready, shows it on request and routes its reward.
#pragma once

#include "economy/context.h"

namespace economy {

/// Where the platform has no advertising client, a request only shows the spinner.
class RewardedVideo {
 public:
  struct Rewards {
    Action coins;
    Action moves;
  };

  RewardedVideo(const Context& context, Rewards rewards);

  /// Sets the advertising client up.
  void a_startFun();
  /// The first hub entry of a run requests a video.
  void hubEntered();

  /// Asks for a video that pays coins.
  void displayIncentivizedAd() { mdisplayIncentivizedAd(false); }
  /// Asks for one that pays moves.
  void seeVideoforMove() { mdisplayIncentivizedAd(true); }

 private:
  void mdisplayIncentivizedAd(bool forMove);
  void ShowPendingRewardedVideo();
  void PreloadRewardVideo();
  void onEvent(platform::AdEvent event);
  void onRewardedVideoRewarded();
  void hideSpinner();
  platform::Advertising* client() const { return context_.platform().advertising; }

  const Context& context_;
  Rewards rewards_;
  Clip& pros1_;  // The spinner.
  platform::Subscription events_;
  bool firstTime_ = false;  // The hub has been entered in this run.
  bool _seeVideoforMove = false;
};

}  // namespace economy
