/*
 * Walks a clip through its steps, each an animation from one rest frame to the next. settle()
 * derives the number of finished steps from the flags, and rest() then offers rewards and waits
 * for the next start. A click, a press, the entry itself or a completing drop leads to begin();
 * onFrame() follows the animation to its last frame and calls rest() again. Flags are set before a
 * step plays, so a view entered anew shows that step as finished.
 */
#include "engine/scene_clip.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// A twin takes no touches, but for the buttons in it that lead to other views.
void keepOnlyWays(Clip& clip, const LevelTable& table) {
  clip.touchMode = runtime::TouchMode::kChildren;
  for (const auto& child : clip.children()) {
    // The descent stops at a child named after a view, so that button and what is inside it keep
    // their touch mode.
    if (!table.view(child->name())) keepOnlyWays(*child, table);
  }
}

On eventOf(const Step& step) { return step.start == Step::Start::kClick ? On::kClick : On::kPress; }

}  // namespace

SceneClip::SceneClip(Clip& clip, const ClipRule& rule, Role role, Level& level,
                     Inventory& inventory, Surroundings& surroundings)
    : clip_(clip),
      rule_(rule),
      role_(role),
      level_(level),
      inventory_(inventory),
      surroundings_(surroundings) {}

void SceneClip::settle() {
  // shared_from_this() needs an owning shared_ptr, so this cannot be done in the constructor.
  clip_.setFrameScript([self = shared_from_this()](int frame) { self->onFrame(frame); });
  if (level_.state.checkvariables(rule_.hiddenOnce)) clip_.visible = false;
  // Counts finished steps from the front and stops at the first gap: with steps 1 and 3 done but
  // not 2, the clip rests after step 1.
  while (stepsDone_ < std::ssize(rule_.steps) &&
         level_.state.checkvariables(rule_.steps[stepsDone_].done)) {
    ++stepsDone_;
  }
  clip_.gotoAndStop(restFrame(stepsDone_));
  rest();
}

void SceneClip::takeDrop() {
  showSockets();
  // A step may need several flags. With two, the first drop just fills a socket and the second
  // starts the animation.
  if (level_.state.checkvariables(rule_.steps[stepsDone_].done)) begin();
}

void SceneClip::begin() {
  running_ = true;
  surroundings_.refreshHint(rule_.steps[stepsDone_].hidesHint);
  clip_.gotoAndPlay(clip_.frame() + 1);
}

void SceneClip::onFrame(int frame) {
  // Jumps to a rest frame, as in settle(), happen with no step running and must not count as
  // progress.
  if (!running_) return;
  const Step& step = rule_.steps[stepsDone_];
  const int last = restFrame(stepsDone_ + 1);
  // The art may place a socket anew on any frame.
  showSockets();

  // An `until` of 0 stands for the frame before the last. With `from` 5, `until` 0 and a last
  // frame of 20, the lock holds on frames 5 to 18 and is released on 19.
  const bool locks = step.lock && frame < last && frame >= step.lock->from &&
                     frame < (step.lock->until == 0 ? last - 1 : step.lock->until);
  // Acts on a change alone, so input is locked once and released once, not on every frame.
  if (std::exchange(holdsLock_, locks) != locks)
    locks ? level_.enablefalse(clip_) : level_.enabletrue();

  if (step.spends && frame == step.spends->frame && frame < last) spend(step);
  if (frame < last) return;
  clip_.stop();
  // Cleared before rest(), which may begin a step that starts on entry and set it again.
  running_ = false;
  ++stepsDone_;
  rest();
}

void SceneClip::rest() {
  showSockets();
  for (const Reward& reward : rule_.rewards) {
    if (reward.afterSteps <= stepsDone_) offer(reward);
  }
  // A twin shows the state but neither applies a step's effects nor waits for a start.
  if (role_ == Role::kTwin) return keepOnlyWays(clip_, level_.table);
  // Applies the effects of the latest finished step, not of those before it.
  if (stepsDone_ > 0) finish(rule_.steps[stepsDone_ - 1]);
  // finish() may have shown another view and so ended this clip.
  if (clip_.alive() && stepsDone_ < std::ssize(rule_.steps)) awaitStart(rule_.steps[stepsDone_]);
}

/// What holds once a step rests, whether it has played or the view was entered with it done.
void SceneClip::finish(const Step& step) {
  if (step.spends) spend(step);
  if (step.opensWayBack) surroundings_.openWayBack();
  if (step.stopsPlay) {
    surroundings_.stopPlay();
    level_.enablefalse(clip_);
  }
  if (step.endsLevelAfter)
    clip_.after(*step.endsLevelAfter, [&level = level_] { level.show("cong"); });
  if (!step.then.empty()) level_.show(step.then);
}

void SceneClip::spend(const Step& step) {
  // finish() calls this again for an item already spent during the animation; the check on held
  // items makes that harmless.
  const bool held = std::ranges::count(level_.state.items(), step.spends->item) > 0;
  if (!held || !level_.state.checkvariables(step.spends->once)) return;
  inventory_.visiblefalse(step.spends->item);
  level_.store();
}

void SceneClip::awaitStart(const Step& step) {
  // Such a step is started by takeDrop().
  if (step.start == Step::Start::kDrop) return;
  const auto start = [this, self = shared_from_this(), &step, index = stepsDone_] {
    // A drop may have done the step meanwhile.
    if (!restsBefore(index)) return;
    for (const std::string& flag : step.done) level_.state.set(flag);
    // Stored before the animation, so leaving in the middle of it does not undo the step.
    if (!step.done.empty()) level_.store();
    begin();
  };
  if (step.start == Step::Start::kEntry) return start();
  Clip& button = step.on.empty() ? clip_ : clip_[step.on];
  button.on(eventOf(step), [&button, &step, start] {
    button.off(eventOf(step));
    start();
  });
}

void SceneClip::showSockets() {
  for (const auto& [name, flag] : rule_.sockets) {
    Clip* socket = clip_.find(name);
    if (!socket) continue;
    // A socket with several frames shows its last when filled and its first when empty; one with a
    // single frame is shown or hidden.
    if (socket->totalFrames() > 1) {
      socket->gotoAndStop(level_.state.isSet(flag) ? socket->totalFrames() : 1);
    } else {
      socket->visible = level_.state.isSet(flag);
    }
  }
  // A set fills its sockets in the tables' order, whichever item came; so the art may also show
  // each item that is in at its own place, as the part `placed<item>`. An item of a set is used
  // nowhere else, so one that has been taken and is no longer held is in.
  const std::vector<int> held = level_.state.items();
  for (const DropRule& drop : level_.table.drops) {
    if (drop.target != rule_.key || !drop.isSet()) continue;
    for (const int item : drop.items) {
      if (Clip* part = clip_.find("placed" + std::to_string(item))) {
        part->visible =
            level_.state.isSet(takenFlag(item)) && std::ranges::find(held, item) == held.end();
      }
    }
  }
}

void SceneClip::offer(const Reward& reward) {
  Clip* pickup = reward.child.empty() ? &clip_ : clip_.find(reward.child);
  if (!pickup) return;
  if (role_ == Role::kTwin) {
    pickup->visible = !level_.state.isSet(takenFlag(reward.item));
    if (!reward.twinChild.empty()) pickup->setName(reward.twinChild);
    return;
  }
  // With `wholeClip`, a click anywhere on the clip takes the item, though just the pickup is
  // hidden.
  offerItem(level_, inventory_, *pickup, reward.wholeClip ? clip_ : *pickup, reward,
            [&surroundings = surroundings_, &reward] {
              if (reward.opensWayBack) surroundings.openWayBack();
            });
}

int SceneClip::restFrame(int stepsDone) const {
  // Before any step the clip rests on frame 1; after that, the last finished step names the frame.
  return stepsDone == 0 ? 1 : rule_.steps[stepsDone - 1].restFrame(clip_.symbol());
}

void offerItem(Level& level, Inventory& inventory, Clip& pickup, Clip& touched,
               const Reward& reward, runtime::Action onTaken) {
  pickup.visible = !level.state.isSet(takenFlag(reward.item));
  if (!pickup.visible) return;
  // The pickup is held through a Ref and tested on the click, as it may be gone by then.
  touched.on(On::kClick, [&level, &inventory, picture = runtime::Ref(&pickup), &touched, reward,
                          onTaken = std::move(onTaken)] {
    touched.off(On::kClick);
    if (picture) picture->visible = false;
    if (onTaken) onTaken();
    level.playsound("itemcollect");
    inventory.clickFunction(reward.item, reward.usesUp);
  });
}

}  // namespace engine
