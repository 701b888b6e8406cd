/*
 * Ties the tree of clips to the clock and to the player's input. handle() passes an event on to
 * the pointer, the focused field or the listeners for the whole app, while update() runs the
 * timers and then at most one frame of the timelines. Both start with skipIdleFrames() and finish
 * with endEvent(), which frees the clips that were handed over for removal, so that code still
 * running in such a clip can return first.
 */
#include "runtime/stage.h"

#include <utility>

#include "platform/language.h"
#include "platform/utf8.h"
#include "runtime/hit_test.h"

namespace runtime {
namespace {

/// A frame that is later than this is not made up for.
constexpr Duration kLongestCatchUp{200};

// Joins lambdas into one callable, so that std::visit picks the handler by the type of the event.
// An event type that no handler accepts does not compile.
template <class... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

// Lists a parent before its children, and passes over a whole branch when nothing plays inside it.
void collectPlaying(Clip& clip, std::vector<Clip*>& playing) {
  if (!clip.playsInside()) return;
  if (clip.playing()) playing.push_back(&clip);
  for (const auto& child : clip.children()) collectPlaying(*child, playing);
}

bool isInputField(const Clip* clip) {
  return clip && clip->symbol().text && clip->symbol().text->kind == Text::Kind::kInput;
}

}  // namespace

// The root is constructed with a reference to this half-built stage, so what construct() needs,
// classes_ and rootSymbol_, must be declared before root_. pointer_ takes the root and comes after
// it.
Stage::Stage(platform::Platform& platform, ClassTable classes)
    : platform_(platform),
      classes_(std::move(classes)),
      languageSource_([] { return std::string(platform::kDefaultLanguage); }),
      scheduler_(platform.clock),
      framesSince_(platform.clock.sinceStart()),
      root_(construct(nullptr, rootSymbol_)),
      pointer_(*root_) {}

// Empties the tree while all members still exist. Left to themselves they would go in reverse
// order of declaration, the pointer first and the scheduler after the root.
Stage::~Stage() {
  root_->removeChildren();
  freeRemoved();
}

std::unique_ptr<Clip> Stage::makeRoot(const std::shared_ptr<const Package>& package) {
  // Checked here for the whole package, because construct() quietly makes a plain Clip for a class
  // it does not find.
  for (const Symbol& symbol : package->library().symbols) {
    if (!symbol.className.empty() && !classes_.contains(symbol.className)) {
      throw PackageError("unknown class " + symbol.className);
    }
  }
  return make(package, package->library().root);
}

std::unique_ptr<Clip> Stage::make(const std::shared_ptr<const Package>& package,
                                  std::string_view symbolName) {
  const Symbol* symbol = package->library().exported(symbolName);
  if (!symbol) throw PackageError("the package exports no " + std::string(symbolName));
  auto clip = construct(package, *symbol);
  clip->arrange(clip->frame());
  return clip;
}

std::unique_ptr<Clip> Stage::construct(const std::shared_ptr<const Package>& package,
                                       const Symbol& symbol) {
  const auto constructor = classes_.find(symbol.className);
  std::unique_ptr<Clip> clip = constructor == classes_.end() ? nullptr : constructor->second();
  if (!clip) clip = makeClip<Clip>();
  clip->initialise(*this, package, symbol);
  return clip;
}

void Stage::setFrameRate(int framesPerSecond) {
  if (framesPerSecond == frameRate_) return;
  frameRate_ = framesPerSecond;
  // The count of frames only has a meaning together with its rate, so both start afresh. After 100
  // frames at 24 a second, a switch to 12 would otherwise put the next frame at 8416 ms from the
  // start instead of about 4200.
  framesSince_ = platform_.clock.sinceStart();
  framesShown_ = 0;
}

void Stage::focus(Clip* field) {
  focus_ = field;
  if (field) {
    platform_.input.startTextInput(field->stageBounds());
  } else if (typing_) {
    platform_.input.stopTextInput();
  }
  // Remembers that text input was started, so that endEvent() can stop it when focus_ has become
  // empty without a call to focus().
  typing_ = field != nullptr;
}

void Stage::handle(const platform::InputEvent& event) {
  skipIdleFrames();
  using namespace platform;
  std::visit(Overloaded{
                 [this](const FingerDown& down) {
                   // A press anywhere else leaves the focus where it is.
                   if (Clip* hit = hitTest(*root_, down.position); isInputField(hit)) focus(hit);
                   pointer_.down(down.position);
                 },
                 [this](const FingerMove& move) { pointer_.move(move.position); },
                 [this](const FingerUp& up) { pointer_.up(up.position); },
                 [this](const LeaveStage&) { pointer_.leave(); },
                 [this](const TextTyped& typed) {
                   edit([&](std::string& text) { text += printable(typed.text); });
                 },
                 [this](const Backspace&) {
                   edit([](std::string& text) { text = erasedBackwards(text); });
                 },
                 [this](const BackKey&) {
                   // Ends a running press or drag before the listeners hear of the key.
                   pointer_.leave();
                   onBackKey.notify();
                 },
                 [this](const Activate&) { onActivate.notify(); },
                 [this](const Deactivate&) {
                   pointer_.leave();
                   onDeactivate.notify();
                 },
                 [this](const Close&) { platform_.app.quit(); },
                 [](const RedrawNeeded&) {},
             },
             event);
  endEvent();
}

void Stage::edit(const std::function<void(std::string&)>& change) {
  // A field under a popup takes no keys.
  if (!focus_ || hitTest(*root_, focus_->stageBounds().centre()) != focus_.get()) return;
  std::string text = focus_->text();
  change(text);
  text = platform::firstCharacters(text, focus_->maxChars);
  // Typing into a full field ends here: with maxChars 5, "hello" plus "x" is cut back to "hello",
  // and no change is announced.
  if (text == focus_->text()) return;
  focus_->setText(std::move(text));
  focus_->notify(On::kChange, {*focus_, pointer_.position()});
}

void Stage::update() {
  skipIdleFrames();
  scheduler_.run();
  const Duration now = platform_.clock.sinceStart();
  if (frameRate_ > 0 && now >= nextFrameDue()) {
    // A frame up to 200 ms late counts as one, which leaves the following ones due at once, so
    // later calls catch up one by one. Beyond that, the beat starts again from now.
    const bool stalled = now - nextFrameDue() > kLongestCatchUp;
    framesShown_ = stalled ? 0 : framesShown_ + 1;
    if (stalled) framesSince_ = now;
    advanceTimelines();
  }
  endEvent();
}

/// Nobody is woken for a frame in which nothing plays, but the beat of the frames goes on.
void Stage::skipIdleFrames() {
  if (!idle_ || frameRate_ == 0) return;
  const Duration now = platform_.clock.sinceStart();
  // Only ever raises the count. At 24 frames a second, 1000 ms make 24 frames.
  framesShown_ = std::max(framesShown_, (now - framesSince_).count() * frameRate_ / 1000);
  // nextFrameDue() rounds down to whole milliseconds, so it can be ahead of the division above: at
  // 41 ms the first frame is due, yet 41 * 24 / 1000 gives 0.
  if (nextFrameDue() <= now) ++framesShown_;
}

void Stage::advanceTimelines() {
  std::vector<Clip*> playing;
  collectPlaying(*root_, playing);
  for (Clip* clip : playing) {
    // Asked again, because a clip that advanced earlier in this loop may have stopped this one.
    if (clip->playing()) clip->advance();
  }
}

void Stage::endEvent() {
  if (typing_ && !focus_) focus(nullptr);
  freeRemoved();
  // Taken last, when the event has had its full effect. It describes the time until the next
  // event, whose skipIdleFrames() reads it before anything new can start to play.
  idle_ = !root_->playsInside();
}

// Takes the whole list out before destroying it, so that freeLater() called from a destructor
// appends to a fresh one.
void Stage::freeRemoved() {
  // A destructor may remove further clips.
  while (!removed_.empty()) std::exchange(removed_, {});
}

Duration Stage::nextFrameDue() const {
  // Counts from the start of the beat and multiplies first, so rounding never adds up: at 24 a
  // second, frames fall on 41, 83 and 125 ms. The rate must not be 0 here.
  return framesSince_ + Duration((framesShown_ + 1) * 1000 / frameRate_);
}

std::optional<Duration> Stage::nextDue() const {
  const auto timer = scheduler_.nextDue();
  if (frameRate_ == 0 || !root_->playsInside()) return timer;
  return std::min(timer.value_or(Duration::max()), nextFrameDue());
}

}  // namespace runtime
