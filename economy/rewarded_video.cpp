/*
 * Passes requests to the platform's advertising client and reacts to the events it sends back. A
 * request records in _seeVideoforMove which reward is wanted, starts the spinner, and shows a
 * video if one is ready or else loads one. The reward event reads that flag to choose between
 * moves and coins.
 */
#include "economy/rewarded_video.h"

#include <utility>

namespace economy {

RewardedVideo::RewardedVideo(const Context& context, Rewards rewards)
    : context_(context), rewards_(std::move(rewards)), pros1_(context.shell["mcEarnCoins.pros1"]) {
  hideSpinner();
}

void RewardedVideo::a_startFun() {
  if (!client()) return;
  events_ = client()->initialise(context_.settings.services.adAppUnitId,
                                 [this](platform::AdEvent event) { onEvent(event); });
}

void RewardedVideo::hubEntered() {
  // The exchange sets the flag and gives its old value, so later hub entries request nothing.
  if (!std::exchange(firstTime_, true)) PreloadRewardVideo();
}

void RewardedVideo::PreloadRewardVideo() {
  if (client()) client()->loadRewardedVideo(context_.settings.services.adRewardedUnitId);
}

void RewardedVideo::mdisplayIncentivizedAd(bool forMove) {
  // Every request decides anew, so a move video that was closed early leaves nothing behind.
  _seeVideoforMove = forMove;
  pros1_.visible = true;
  pros1_.gotoAndPlay(2);
  ShowPendingRewardedVideo();
}

void RewardedVideo::ShowPendingRewardedVideo() {
  if (client() && client()->rewardedVideoReady()) {
    client()->showRewardedVideo();
  } else {
    PreloadRewardVideo();
  }
}

void RewardedVideo::onEvent(platform::AdEvent event) {
  using enum platform::AdEvent;
  switch (event) {
    case kScreenPresented:
      return context_.host.deActivate();
    case kScreenDismissed:
      // Not every platform reports an activation after the video's screen.
      context_.stage().setFrameRate(runtime::Stage::kFrameRate);
      return context_.host.continueFun();
    case kVideoOpened:
    case kLoadFailed:
      return hideSpinner();
    case kVideoStarted:
      // The next video is requested while this one plays, so that a later request may find it
      // ready.
      return PreloadRewardVideo();
    case kVideoRewarded:
      return onRewardedVideoRewarded();
    case kLoaded:
      return;
  }
}

void RewardedVideo::onRewardedVideoRewarded() {
  // Reading the flag also clears it, so one move request cannot turn a second reward into moves.
  std::exchange(_seeVideoforMove, false) ? rewards_.moves() : rewards_.coins();
}

void RewardedVideo::hideSpinner() {
  pros1_.visible = false;
  pros1_.gotoAndStop(1);
}

}  // namespace economy
