/*
 * Moves the content with the finger along one axis, then lets it glide on after the release.
 * press() notes where finger and content stand, drag() samples the finger and sets the offset, and
 * release() turns the latest samples into a speed and a resting place. Offsets count from home_: 0
 * shows the beginning, and lowestOffset_, which is never positive, shows the end.
 */
#include "runtime/touch_scroll.h"

#include "runtime/stage.h"

namespace runtime {
namespace {

/// How far the finger must move before the content follows.
constexpr double kHoldArea = 10;
constexpr Duration kSettleTime{800};
/// The fling takes the finger's speed over this last stretch, and carries it on for kFlingTime.
constexpr Duration kSpeedWindow{100};
constexpr Duration kFlingTime{300};
/// Past an end, the content moves by this share of the finger's way.
constexpr double kElasticity = 0.35;

}  // namespace

TouchScroll::TouchScroll(Clip& content, Axis axis, double windowLength)
    : content_(content), axis_(axis), home_(content.pose.position) {
  const Rect bounds = content.bounds();
  // Content 1000 long in a window of 300 can go to -700. Content shorter than its window gets 0
  // and moves only elastically.
  lowestOffset_ = std::min(0.0, windowLength - along({bounds.right(), bounds.bottom()}));
  content.on(On::kPress, [this, alive = owner_.lease()] {
    if (!alive.expired()) press();
  });
  content.stage().pointer().watch(owner_, {.onMove = [this] { drag(); },
                                           .onRelease = [this] { release(); },
                                           .onLeave = [this] { release(); }});
}

void TouchScroll::press() {
  // Stops a glide first, so that the offset noted below is where the content stays.
  content_.stopTween();
  pressed_ = true;
  moved_ = false;
  recent_ = {sample()};
  pressedAt_ = recent_.back().finger;
  offsetAtPress_ = offset();
}

void TouchScroll::drag() {
  if (!pressed_) return;
  recent_.push_back(sample());
  while (recent_.back().time - recent_.front().time > kSpeedWindow) recent_.pop_front();
  const double way = recent_.back().finger - pressedAt_;
  // Once set, it holds until the next press, so the content also follows the finger back to where
  // it started.
  moved_ = moved_ || std::abs(way) >= kHoldArea;
  if (!moved_) return;
  const double wanted = offsetAtPress_ + way;
  const double allowed = std::clamp(wanted, lowestOffset_, 0.0);
  // With a lowest offset of -700, a wanted -800 becomes -700 - 100 * 0.35 = -735.
  content_.pose.position = positionFor(allowed + (wanted - allowed) * kElasticity);
}

void TouchScroll::release() {
  if (!pressed_) return;
  // Takes in the finger's last position. It must come before pressed_ is cleared, or drag() would
  // return at once.
  drag();
  pressed_ = false;
  const auto elapsed = static_cast<double>((recent_.back().time - recent_.front().time).count());
  const double speed =
      moved_ && elapsed > 0 ? (recent_.back().finger - recent_.front().finger) / elapsed : 0;
  // A finger that went 50 units in 100 ms has a speed of 0.5 and carries the content 150 further.
  // Without any speed, the clamp still brings content back from beyond an end.
  const double rest = std::clamp(offset() + speed * kFlingTime.count(), lowestOffset_, 0.0);
  if (rest != offset()) {
    content_.tween(kSettleTime, {.position = positionFor(rest), .ease = Ease::kExpoOut});
  }
}

Point TouchScroll::positionFor(double offset) const {
  return home_ + (axis_ == Axis::kHorizontal ? Point{offset, 0} : Point{0, offset});
}

TouchScroll::Sample TouchScroll::sample() const {
  Stage& stage = content_.stage();
  return {stage.platform().clock.sinceStart(), along(stage.pointer().position())};
}

}  // namespace runtime
