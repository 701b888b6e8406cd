/*
 * Keeps the state of one finger and turns its moves into events on clips. A new position goes
 * through moveTo(), which shifts a dragged clip and then finds the clip under the finger; hover()
 * reports a change of that clip, and bubble() passes an event up through the parents.
 */
#include "runtime/pointer.h"

#include <utility>

#include "runtime/hit_test.h"

namespace runtime {

void Pointer::down(Point position) {
  // A release that never arrived must not leave a drag or a gesture running.
  if (pressed_ || dragged_) leave();
  pressed_ = moveTo(position);
  bubble(On::kPress, pressed_.get());
}

void Pointer::move(Point position) {
  moveTo(position);
  tellWatchers(&Watcher::onMove);
}

void Pointer::up(Point position) {
  if (position != position_) move(position);
  // Looks again even at an unchanged position, since the screen may have changed under a resting
  // finger.
  const Ref<Clip> target = moveTo(position);
  const Ref<Clip> pressed = std::exchange(pressed_, {});
  // A click goes to the nearest clip, not itself a part, that holds both ends of the touch:
  // pressing one child and releasing on its sibling clicks their parent. It is settled before
  // listeners of the release can change the tree.
  Clip* common = target ? pressed.get() : nullptr;
  while (common && (common->isPart() || !common->contains(*target))) common = common->parent();
  const Ref<Clip> clicked = common;

  bubble(On::kRelease, target.get());
  tellWatchers(&Watcher::onRelease);
  bubble(On::kClick, clicked.get());
}

void Pointer::leave() {
  pressed_ = {};
  hover(nullptr);
  tellWatchers(&Watcher::onLeave);
  stopDrag();
}

const Clip* Pointer::pressed() const {
  return pressed_.get() == over_.get() ? pressed_.get() : nullptr;
}

bool Pointer::invited() const {
  // Looked up afresh, because the screen also changes under a mouse that rests.
  const Clip* clip = hitTest(root_, position_);
  while (clip && !clip->invitesTouch()) clip = clip->parent();
  return clip != nullptr;
}

void Pointer::startDrag(Clip& clip, std::optional<Rect> bounds) {
  if (!clip.parent()) return;
  dragged_ = &clip;
  dragBounds_ = bounds;
  // In the parent's units: a clip at (50, 40) grabbed at (47, 42) keeps the offset (3, -2).
  grabOffset_ = clip.pose.position - clip.parent()->fromStage(position_);
}

void Pointer::watch(const Owner& owner, Watcher watcher) {
  // Watchers whose owner is gone are removed only here; until then tellWatchers() passes over
  // them.
  std::erase_if(watchers_, [](const auto& entry) { return entry.first.expired(); });
  watchers_.emplace_back(owner.lease(), std::move(watcher));
}

Clip* Pointer::moveTo(Point position) {
  position_ = position;
  if (dragged_) {
    Point to = dragged_->parent()->fromStage(position) + grabOffset_;
    if (dragBounds_) {
      to = {std::clamp(to.x, dragBounds_->x, dragBounds_->right()),
            std::clamp(to.y, dragBounds_->y, dragBounds_->bottom())};
    }
    dragged_->pose.position = to;
  }
  hover(hitTest(root_, position));
  return over_.get();
}

void Pointer::hover(Clip* target) {
  if (target == over_.get()) return;
  // The new clip is in place before the old one hears of it, so listeners already see the new
  // state.
  const Ref<Clip> left = std::exchange(over_, target);
  bubble(On::kOut, left.get());
  bubble(On::kOver, over_.get());
}

void Pointer::bubble(On event, Clip* target) {
  // The way up is fixed first: a listener may take the target off the stage.
  std::vector<Clip*> way;
  for (Clip* clip = target; clip; clip = clip->parent()) way.push_back(clip);
  for (Clip* clip : way) clip->notify(event, {*target, position_});
}

void Pointer::tellWatchers(Action Watcher::*action) {
  // Goes over a copy, because a watcher may call watch() and change the list.
  for (const auto& [owner, watcher] : std::vector(watchers_)) {
    if (!owner.expired() && watcher.*action) (watcher.*action)();
  }
}

}  // namespace runtime
