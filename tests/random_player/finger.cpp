/*
 * Picks random points, mostly on controls that can be reached, and taps, presses or drags there.
 * The controls are gathered from the tree of clips and drawn with a weight that falls with each
 * choice in `timesChosen_`. `position_` holds the last point touched, which lets a press, its
 * moves and its lift be separate calls.
 */
#include "tests/random_player/finger.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/hit_test.h"

namespace tests::random_player {
namespace {

using runtime::Clip;

constexpr int kPointsTried = 3;

void collectControls(Clip& clip, std::vector<Clip*>& controls) {
  // A clip that is hidden, locked or closed to touch takes its whole subtree out. One that is
  // merely a part is not listed itself, but its children are still visited.
  if (!clip.visible || clip.locked() || clip.touchMode == runtime::TouchMode::kNone) return;
  if (!clip.isPart() && (clip.hasTouchArea() || clip.invitesTouch())) controls.push_back(&clip);
  for (const auto& child : clip.children()) collectControls(*child, controls);
}

std::vector<Clip*> controlsIn(Clip& clip) {
  std::vector<Clip*> controls;
  collectControls(clip, controls);
  return controls;
}

// The parent's name keeps apart buttons that share a name in different popups. Clips for which
// both names agree share one count.
std::string keyOf(const Clip& control) { return control.parent()->name() + "." + control.name(); }

}  // namespace

Finger::Point Finger::within(const platform::Rect& area) {
  return {std::round(area.x + random_.fraction() * area.width),
          std::round(area.y + random_.fraction() * area.height)};
}

Finger::Point Finger::onControl() { return onOneOf(controlsIn(game_->game().stage().root())); }

Finger::Point Finger::onOneOf(const std::vector<Clip*>& clips) {
  // Each gets a random delay that grows with its count, and the first to be reached wins.
  std::vector<std::pair<double, Clip*>> queue;
  queue.reserve(clips.size());
  for (Clip* clip : clips) {
    // With fractions spread evenly from 0 up to 1, the delay averages one plus the count. A
    // control chosen three times averages 4 against 1 for a new one, and so comes before it about
    // one time in five.
    queue.emplace_back(-std::log1p(-random_.fraction()) * (1 + timesChosen_[keyOf(*clip)]), clip);
  }
  // Sorts by delay alone. Comparing whole pairs would order ties by address, which can differ from
  // run to run.
  std::ranges::stable_sort(queue, {}, [](const auto& entry) { return entry.first; });
  for (const auto& [delay, clip] : queue) {
    const platform::Rect bounds = clip->stageBounds().intersected(platform::kStage);
    for (int tries = 0; !bounds.empty() && tries < kPointsTried; ++tries) {
      const Point point = within(bounds);
      // Asks what a touch would really meet at this point. A control under a popup, or one missed
      // by a point in the corner of its bounds, is not accepted.
      const Clip* hit = runtime::hitTest(clip->stage().root(), point);
      if (!hit || !clip->contains(*hit)) continue;
      // Counted only once a point is found, so a covered control does not grow less likely.
      ++timesChosen_[keyOf(*clip)];
      return point;
    }
  }
  return anywhere();
}

void Finger::tapControl() { game_->tap(position_ = onControl()); }

void Finger::tapAnywhere() { game_->tap(position_ = anywhere()); }

void Finger::press() { game_->down(position_ = onControl()); }

void Finger::move() { moveTo(random_.between(0, 1) ? onControl() : anywhere()); }

void Finger::moveTo(Point point) { game_->move(position_ = point); }

void Finger::lift() { game_->up(position_); }

void Finger::drag() {
  press();
  moveTo(anywhere());
  game_->wait(runtime::Duration(random_.between(0, 50)));
  move();
  lift();
}

void Finger::dragItem() {
  Clip* slots = game_->level() ? game_->level()->find("mcContent.mcContainer") : nullptr;
  if (!slots) return drag();
  game_->down(position_ = onOneOf(controlsIn(*slots)));
  constexpr platform::Rect kScene{80, 46, 620, 400};
  moveTo(within(kScene));
  // Three times in four the item is dropped; otherwise the finger stays down with it.
  if (random_.between(0, 3) > 0) lift();
}

}  // namespace tests::random_player
