/*
 * Moves one shared clip through a slide, a stay and its removal. The timer runs only during the
 * stay, and that is how cutShort() tells a standing banner from a sliding one.
 */
#include "economy/achievement_banner.h"

namespace economy {
namespace {

constexpr platform::Point kSlide{0, 300};
constexpr runtime::Duration kSlideTime{500};

}  // namespace

AchievementBanner::AchievementBanner(const Context& context)
    : context_(context),
      achievemsg_(context.shell["achievemsg"]),
      restingPlace_(achievemsg_.pose.position) {}

void AchievementBanner::announce(Achievement achievement, runtime::Duration stay, Action onGone) {
  // Cancelling drops the earlier announcement's `onGone` with the timer.
  jkM_.cancel();
  // The enum value is the frame number: kLevel25 shows frame 5.
  achievemsg_["mc"].gotoAndStop(static_cast<int>(achievement));
  context_.show(achievemsg_);
  achievemsg_.tween(
      kSlideTime, {.position = restingPlace_ + kSlide},
      [this, stay, onGone = std::move(onGone)] { OncompleteFunction34(stay, onGone); });
}

void AchievementBanner::OncompleteFunction34(runtime::Duration stay, Action onGone) {
  jkM_ = achievemsg_.after(stay, [this, onGone = std::move(onGone)] {
    putAway();
    if (onGone) onGone();
  });
}

void AchievementBanner::cutShort() {
  if (!jkM_.pending()) return;
  jkM_.cancel();
  putAway();
}

void AchievementBanner::putAway() {
  // Hides the clip and moves it back 300 units at once, ready for the next slide.
  achievemsg_.visible = false;
  achievemsg_.pose.position = restingPlace_;
}

}  // namespace economy
