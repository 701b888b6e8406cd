#include "app/stand_ins/house_advertising.h"

#include <utility>

namespace app::stand_ins {
namespace {

constexpr runtime::Duration kFrameTime{1000 / runtime::Stage::kFrameRate};

}  // namespace

using enum platform::AdEvent;

HouseAdvertising::HouseAdvertising(runtime::Stage& stage, Overlay& overlay)
    : overlay_(overlay),
      events_(stage.platform().tasks),
      activation_(stage.onActivate.add([this] { inForeground_ = true; })),
      deactivation_(stage.onDeactivate.add([this] { inForeground_ = false; })) {}

platform::Subscription HouseAdvertising::initialise(
    const std::string&, std::function<void(platform::AdEvent)> listener) {
  return events_.listen(std::move(listener));
}

void HouseAdvertising::loadRewardedVideo(const std::string&) {
  ready_ = overlay_.load();
  events_.post(ready_ ? kLoaded : kLoadFailed);
}

void HouseAdvertising::showRewardedVideo() {
  if (!std::exchange(ready_, false)) return;
  runtime::Clip& video =
      overlay_.show("HouseVideo", "closeVideo", [this] { events_.post(kScreenDismissed); });
  for (const auto event : {kScreenPresented, kVideoOpened, kVideoStarted}) events_.post(event);
  // The game stops the stage's frames while a video shows, so a timer turns these.
  video.every(kFrameTime, [this, &video] { advance(video); });
}

void HouseAdvertising::advance(runtime::Clip& video) {
  if (!inForeground_) return;
  if (video.frame() < video.totalFrames()) return video.gotoAndStop(video.frame() + 1);
  events_.post(kVideoRewarded);
  overlay_.close();
  // Otherwise the next picture would show the pause popup that lay under the video.
  events_.deliver();
}

}  // namespace app::stand_ins
