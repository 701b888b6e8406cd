/*
 * Implements the tree of clips that a timeline and code build together. A change of frame goes
 * through show(), which arranges the children that the timeline wants, then runs the scripts that
 * are due, parents before children. Clips hold their parent by a plain pointer and own their
 * children, and each keeps a count of what plays inside it that must follow every add, remove and
 * start or stop. Scripts can change the tree while it is being walked, so such loops use a
 * snapshot and check that the clip is still alive.
 */
#include "runtime/clip.h"

#include <algorithm>
#include <utility>

#include "platform/language.h"
#include "runtime/stage.h"

namespace runtime {
namespace {

/// The children as they are now, for a loop whose body may add or remove some.
std::vector<Clip*> snapshot(const std::vector<std::unique_ptr<Clip>>& children) {
  // Plain pointers are enough: remove() hands a clip to the stage's freeLater() and does not
  // destroy it on the spot.
  std::vector<Clip*> clips;
  clips.reserve(children.size());
  for (const auto& child : children) clips.push_back(child.get());
  return clips;
}

}  // namespace

Clip::~Clip() { end(); }

void Clip::initialise(Stage& stage, std::shared_ptr<const Package> package, const Symbol& symbol) {
  stage_ = &stage;
  package_ = std::move(package);
  symbol_ = &symbol;
  visible = !symbol.hidden;
  touchMode = symbol.touch;
  setPlaying(symbol.playback != Playback::kStopped);
  if (symbol.localized) frame_ = std::max(1, platform::languageIndex(stage.language()));
}

bool Clip::contains(const Clip& other) const {
  // A clip counts as containing itself.
  const Clip* clip = &other;
  while (clip && clip != this) clip = clip->parent_;
  return clip == this;
}

Clip* Clip::findChild(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    // Children without a name are looked through, as if their contents were this clip's own; a
    // named child that does not match hides what it holds.
    if (!child->name_.empty()) continue;
    if (Clip* found = child->findChild(name)) return found;
  }
  return nullptr;
}

Clip* Clip::find(std::string_view path) const {
  const auto dot = path.find('.');
  Clip* child = findChild(path.substr(0, dot));
  // For `imc4.r1` the child `imc4` is found first and then asked for `r1`.
  return child && dot != std::string_view::npos ? child->find(path.substr(dot + 1)) : child;
}

Clip& Clip::operator[](std::string_view path) const {
  if (Clip* found = find(path)) return *found;
  throw PackageError("the clip '" + name_ + "' has no '" + std::string(path) + "' on frame " +
                     std::to_string(frame_));
}

Clip& Clip::add(std::unique_ptr<Clip> child) {
  Clip& added = *children_.emplace_back(std::move(child));
  added.parent_ = this;
  countPlaying(added.playingInside_);
  // A child added to a clip that has ended is ended too, so runScripts() below starts nothing in
  // it.
  if (!alive()) added.endAll();
  added.runScripts();
  return added;
}

std::unique_ptr<Clip> Clip::make(std::string_view symbolName) const {
  return stage_->make(package_, symbolName);
}

Clip& Clip::add(std::string_view symbolName, std::string name) {
  auto child = make(symbolName);
  child->name_ = std::move(name);
  return add(std::move(child));
}

void Clip::remove() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Clip>::get);
  // Has to come before parent_ is cleared, since the count is taken off the ancestors through that
  // link. The clip is then moved out of its slot before the slot is erased, which would otherwise
  // destroy the clip in the middle of its own method.
  parent_->countPlaying(-playingInside_);
  stage_->freeLater(std::move(*self));
  siblings.erase(self);
  parent_ = nullptr;
  endAll();
}

void Clip::removeChildren() {
  while (!children_.empty()) children_.back()->remove();
}

void Clip::endAll() {
  end();
  for (const auto& child : children_) child->endAll();
}

void Clip::bringToFront() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Clip>::get);
  // Later children lie in front. Bringing b forward in a, b, c, d gives a, c, d, b, and the others
  // keep their order.
  std::rotate(self, self + 1, siblings.end());
}

std::string_view Clip::label() const {
  if (symbol_->localized) return platform::LanguageArray[frame_];
  std::string_view nearest;
  int nearestFrame = 0;
  for (const auto& [label, frame] : symbol_->labels) {
    // Picks the last label at or before the current frame: with labels on 1 and 5, frame 7 has the
    // label of 5. Before the first label the result is empty.
    if (frame > frame_ || frame <= nearestFrame) continue;
    nearest = label;
    nearestFrame = frame;
  }
  return nearest;
}

int Clip::frameOf(std::string_view label) const {
  if (const int frame = symbol_->frameOf(label)) return frame;
  throw PackageError("the clip '" + name_ + "' has no label '" + std::string(label) + "'");
}

void Clip::gotoAndStop(int frame) {
  // The playing state is set first, because show() runs scripts and these may start the clip
  // again.
  setPlaying(false);
  show(frame);
}

void Clip::gotoAndPlay(int frame) {
  setPlaying(true);
  show(frame);
}

void Clip::setPlaying(bool playing) {
  // Only a real change is counted; a second stop in a row would otherwise take the clip off its
  // ancestors' counts twice.
  if (playing != playing_) countPlaying(playing ? 1 : -1);
  playing_ = playing;
}

void Clip::countPlaying(int change) {
  if (change == 0) return;
  for (Clip* clip = this; clip; clip = clip->parent_) clip->playingInside_ += change;
}

void Clip::showLanguage(std::string_view languageKey) {
  if (symbol_->localized) gotoAndStop(languageKey);
  for (Clip* child : snapshot(children_)) child->showLanguage(languageKey);
}

void Clip::advance() {
  if (frame_ < totalFrames()) return show(frame_ + 1);
  // Other clips stop on their last frame.
  if (symbol_->playback == Playback::kLoop) return show(1);
  setPlaying(false);
}

void Clip::show(int frame) {
  frame = std::clamp(frame, 1, totalFrames());
  if (frame == totalFrames() && symbol_->playback != Playback::kLoop) setPlaying(false);
  // Going to the frame that already shows does not run its script again.
  if (frame == frame_ || !alive()) return;
  frame_ = frame;
  scriptDue_ = true;
  arrange(frame);
  // Waits until arrange() has placed the new children, so that they get the language too.
  if (symbol_->localized) showLanguage(label());
  runScripts();
}

void Clip::arrange(int frame) {
  // Works in three steps: children whose time is over leave, those that begin between the old
  // frame and the new are placed, and the remaining loop gives timeline children their pose for
  // the frame. An arrangedFor_ of 0 means that nothing has been placed yet.
  for (Clip* child : snapshot(children_)) {
    if (child->placement_ && !child->placement_->presentOn(frame)) child->remove();
  }
  // An instance that code has removed stays away until the timeline places it anew.
  for (const Placement& placement : symbol_->placements) {
    const bool wasPresent = arrangedFor_ != 0 && placement.presentOn(arrangedFor_);
    if (!wasPresent && placement.presentOn(frame)) place(placement);
  }
  arrangedFor_ = frame;
  for (const auto& child : children_) {
    if (!child->placement_) continue;
    child->keyed_ = child->placement_->poseOn(frame);
    // A symbol with no frames of its own follows its parent's frame. One that has frames is
    // arranged here once, and from then on by its own show().
    if (child->symbol_->frames == 0) {
      child->arrange(frame);
    } else if (child->arrangedFor_ == 0) {
      child->arrange(child->frame_);
    }
  }
}

Clip& Clip::place(const Placement& placement) {
  auto child = stage_->construct(package_, package_->library().symbols[placement.symbol]);
  child->placement_ = &placement;
  child->parent_ = this;
  countPlaying(child->playingInside_);
  child->name_ = placement.name;
  child->pose.position = placement.position;
  // Goes in before the first sibling that is placed later in the symbol's list or was added by
  // code, so timeline children keep the list's order. The pointers can be compared because
  // placements of one symbol lie in one container.
  const auto above = std::ranges::find_if(children_, [&](const auto& sibling) {
    return !sibling->placement_ || sibling->placement_ > &placement;
  });
  return **children_.insert(above, std::move(child));
}

void Clip::runScripts() {
  if (!parent_) return;  // They wait for add().
  // The flag is set before the call, so onAdded() runs once even if it leads back here.
  if (alive() && !std::exchange(added_, true)) onAdded();
  if (alive() && std::exchange(scriptDue_, false)) {
    // onFrame() may move the clip to another frame. The script is then skipped here, because that
    // nested show() has already run the scripts for the new frame.
    const int frame = frame_;
    onFrame(frame);
    // A copy, because the script may replace itself.
    if (const auto script = frameScript_; script && alive() && frame == frame_) script(frame);
  }
  if (children_.empty()) return;
  for (Clip* child : snapshot(children_)) child->runScripts();
}

bool Clip::shown() const { return alive() && visible && (!parent_ || parent_->shown()); }

Matrix Clip::toParent() const {
  // Scales first, then rotates, then moves. What code sets in `pose` comes on top of the
  // timeline's values: positions and rotations add up, scales multiply.
  return Matrix::translation(pose.position + keyed_.position) *
         Matrix::rotation(pose.rotation + keyed_.rotation) *
         Matrix::scaling(pose.scaleX * keyed_.scaleX, pose.scaleY * keyed_.scaleY);
}

Matrix Clip::toStage() const { return parent_ ? parent_->toStage() * toParent() : toParent(); }

Point Clip::positionOf(const Clip& other) const {
  // Takes the other clip's origin to the stage and back into the space of this clip's parent,
  // which is the space that pose.position is measured in.
  const Point onStage = other.toStage().apply(Point{});
  return parent_ ? parent_->fromStage(onStage) : onStage;
}

Rect Clip::boundsUnder(const Matrix& matrix, bool withPictures) const {
  // A touch area stands in for the pictures of this clip and of its parts; children that are not
  // parts still count theirs.
  withPictures = withPictures && !hasTouchArea();
  Rect all = matrix.apply(touchArea.value_or(Rect{}));
  for (const Area& area : symbol_->areas) all = all.united(matrix.apply(area.bounds()));
  if (withPictures) {
    for (const Picture& picture : symbol_->pictures) all = all.united(matrix.apply(picture.bounds));
    if (symbol_->text) all = all.united(matrix.apply(symbol_->text->box));
  }
  for (const auto& child : children_) {
    if (!child->visible || child->lifted) continue;
    const bool childPictures = withPictures || !child->isPart();
    all = all.united(child->boundsUnder(matrix * child->toParent(), childPictures));
  }
  // A window cuts off whatever reaches beyond it, children included.
  return symbol_->window ? all.intersected(matrix.apply(*symbol_->window)) : all;
}

const std::string& Clip::text() const {
  static const std::string kNone;
  if (!symbol_->text) return kNone;
  // Localized texts have one entry per frame, counted from 0, so frame 1 shows entry 0. Text set
  // by code takes precedence.
  return text_ ? *text_ : symbol_->text->contents[symbol_->localized ? frame_ - 1 : 0];
}

void Clip::on(On event, Listener listener) {
  // There is one slot per event: a new listener replaces the old one.
  listeners_[static_cast<int>(event)] = std::move(listener);
}

void Clip::on(On event, Action action) {
  on(event, Listener([action = std::move(action)](const Touch&) { action(); }));
}

bool Clip::invitesTouch() const {
  const bool hotSpot = !symbol_->areas.empty() && symbol_->pictures.empty() && children_.empty();
  const auto listensFor = [this](On event) { return bool(listeners_[static_cast<int>(event)]); };
  const bool listens = listensFor(On::kPress) || listensFor(On::kRelease) || listensFor(On::kClick);
  if (!symbol_->button && !hotSpot && !listens) return false;
  const Rect covered = stageBounds().intersected(platform::kStage);
  // Something that covers half the stage or more is not taken as an invitation, even if it
  // listens.
  return covered.width * covered.height < platform::kStageWidth * platform::kStageHeight / 2;
}

void Clip::notify(On event, const Touch& touch) {
  // A copy, because the listener may replace itself.
  if (const Listener listener = listeners_[static_cast<int>(event)]; listener && alive()) {
    listener(touch);
  }
}

Timer Clip::after(Duration delay, Action action) {
  return stage_->scheduler().after(*this, delay, std::move(action));
}

Timer Clip::every(Duration period, Action action) {
  return stage_->scheduler().every(*this, period, std::move(action));
}

void Clip::tween(Duration duration, const TweenTarget& target, Action onComplete) {
  // Starts from the pose at this moment, so a tween that interrupts another goes on from where the
  // clip is.
  const auto step = [this, target, from = pose](double share) {
    // What the target leaves out may be changed meanwhile, by a drag for one.
    const auto move = [share](double& value, double start, std::optional<double> end) {
      // Halfway from 100 to 300 gives 200; a value without an end is not written at all.
      if (end) value = std::lerp(start, *end, share);
    };
    if (target.position) {
      move(pose.position.x, from.position.x, target.position->x);
      move(pose.position.y, from.position.y, target.position->y);
    }
    move(pose.rotation, from.rotation, target.rotation);
    move(pose.scaleX, from.scaleX, target.scale);
    move(pose.scaleY, from.scaleY, target.scale);
    move(pose.alpha, from.alpha, target.alpha);
  };
  // A clip has one tween at a time; two would write to the same pose.
  tween_.cancel();
  tween_ = stage_->scheduler().animate(*this, duration, target.ease, step, std::move(onComplete));
}

}  // namespace runtime
