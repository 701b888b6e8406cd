// A clip: one instance of a symbol on the stage, with its timeline, children and listeners.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/lifetime.h"
#include "runtime/package.h"
#include "runtime/scheduler.h"

namespace runtime {

class Clip;
class Stage;

/// All but kChange bubble from the touched clip up to the stage.
enum class On {
  kPress,
  kRelease,  ///< The finger is lifted over the clip, wherever it went down.
  kClick,    ///< It went down and up on the clip, or on things inside it.
  kOver,
  kOut,
  kChange,  ///< The player changed the text of this input field.
};

struct Touch {
  Clip& target;    ///< The innermost clip that took it.
  Point position;  ///< On the stage.
};

struct Glow {
  std::uint32_t colour = 0xFF0000;
  double blur = 6;
  double strength = 2;
  bool inner = false;
  double alpha = 1;
};

/// What a tween moves a clip to; whatever is left out stays.
struct TweenTarget {
  std::optional<Point> position;
  std::optional<double> rotation;
  std::optional<double> scale;
  std::optional<double> alpha;
  Ease ease = Ease::kQuadOut;
};

/// A clip ends (see Owner) when it leaves its parent. It is freed only after the current event, so
/// a script may remove the very clip that it runs in. Hold a Ref to keep one beyond an event.
class Clip : public Owner {
 public:
  using Listener = std::function<void(const Touch&)>;

  virtual ~Clip();

  // The tree.

  Stage& stage() const { return *stage_; }
  const Package& package() const { return *package_; }
  const Symbol& symbol() const { return *symbol_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  Clip* parent() const { return parent_; }
  /// From back to front.
  const std::vector<std::unique_ptr<Clip>>& children() const { return children_; }
  /// An unnamed piece of its parent's drawing, which takes no touches in its own right.
  bool isPart() const { return placement_ && name_.empty() && symbol_->className.empty(); }
  /// Whether `other` is this clip or lies inside it.
  bool contains(const Clip& other) const;

  /// The instance at a path of names such as "mcContent.mcContainer", or null.
  Clip* find(std::string_view path) const;
  /// The same, but throws PackageError where there is none.
  Clip& operator[](std::string_view path) const;
  template <class T>
  T& get(std::string_view path) const {
    return (*this)[path].as<T>();
  }
  template <class T>
  T& as() {
    if (auto* object = dynamic_cast<T*>(this)) return *object;
    throw PackageError("the clip '" + name_ + "' is of the wrong class");
  }
  /// The nearest clip around this one that is a T; throws PackageError where there is none.
  template <class T>
  T& ancestor() const {
    for (Clip* clip = parent_; clip; clip = clip->parent_) {
      if (auto* object = dynamic_cast<T*>(clip)) return *object;
    }
    throw PackageError("the clip '" + name_ + "' stands in the wrong place");
  }

  /// Puts a clip on top of the children and runs its scripts. It stays whatever the frame.
  Clip& add(std::unique_ptr<Clip> child);
  /// The same with a new instance of a symbol that this clip's package exports.
  Clip& add(std::string_view symbolName, std::string name = {});
  /// Such an instance, for a clip of another package to add.
  std::unique_ptr<Clip> make(std::string_view symbolName) const;
  void remove();
  void removeChildren();
  void bringToFront();

  // The timeline. Showing another frame runs that frame's script at once, and only then the scripts
  // of the clips that it placed. Going to the frame already shown runs nothing.

  int frame() const { return frame_; }
  int totalFrames() const { return std::max(symbol_->frames, 1); }
  /// The label of the frame shown or, if it has none, of the nearest labelled frame before it.
  std::string_view label() const;
  bool hasLabel(std::string_view label) const { return symbol_->frameOf(label) != 0; }
  /// Throws PackageError on an unknown label.
  int frameOf(std::string_view label) const;
  bool playing() const { return playing_; }
  /// Whether it or a clip inside it plays.
  bool playsInside() const { return playingInside_ > 0; }
  /// Plays to the last frame and stops there, unless the symbol loops.
  void play() { setPlaying(true); }
  void stop() { setPlaying(false); }
  void gotoAndStop(int frame);
  void gotoAndStop(std::string_view label) { gotoAndStop(frameOf(label)); }
  void gotoAndPlay(int frame);
  void gotoAndPlay(std::string_view label) { gotoAndPlay(frameOf(label)); }
  /// A script for a clip that has no class of its own; it is told each frame that is shown.
  void setFrameScript(std::function<void(int frame)> script) { frameScript_ = std::move(script); }
  /// Sends every `LocalizedTextClip` in here, this one included, to that language's frame.
  void showLanguage(std::string_view languageKey);

  // The look.

  /// What code may change. The timeline's keyframes apply on top of it.
  Pose pose;
  bool visible = true;
  std::optional<Glow> glow;
  /// Drawn and touched above everything else, outside any window that clips its parent.
  bool lifted = false;

  /// Visible, and so is every clip around it.
  bool shown() const;
  double alpha() const { return pose.alpha * keyed_.alpha; }
  /// From this clip's coordinates to its parent's, and to the stage's.
  Matrix toParent() const;
  Matrix toStage() const;
  Point fromStage(Point point) const { return toStage().inverted().apply(point); }
  /// Where `other` stands, as a position for this clip.
  Point positionOf(const Clip& other) const;
  /// What is visible of it, in its own coordinates; touch areas stand in for the pictures.
  Rect bounds() const { return boundsUnder({}, true); }
  Rect stageBounds() const { return boundsUnder(toStage(), true); }

  /// Of a text clip; empty for any other.
  const std::string& text() const;
  void setText(std::string text) { text_ = std::move(text); }
  /// How many characters the player may type into this input field.
  int maxChars = 0x7fff;

  // Touch.

  TouchMode touchMode = TouchMode::kNormal;
  /// A touch area given by code, in the clip's own coordinates.
  std::optional<Rect> touchArea;
  bool hasTouchArea() const { return touchArea || !symbol_->areas.empty(); }

  /// A clip has one listener for each event: wiring it again replaces the earlier one.
  void on(On event, Listener listener);
  void on(On event, Action action);
  void off(On event) { on(event, Listener()); }
  /// Whether it is a button or a hot spot, or listens for touches. One that fills most of the
  /// screen does not count: it only blocks, or listens on behalf of its children.
  bool invitesTouch() const;

  /// The clip and all inside it swallow touches until unlockInput(), or until `holder` ends. This
  /// is one switch, not a count.
  void lockInput(const Owner& holder) { lock_ = holder.lease(); }
  void unlockInput() { lock_.reset(); }
  bool locked() const { return !lock_.expired(); }

  // Time. All of these end with the clip.

  Timer after(Duration delay, Action action);
  Timer every(Duration period, Action action);
  /// Replaces the tween that the clip is in, whose `onComplete` is then never called.
  void tween(Duration duration, const TweenTarget& target, Action onComplete = {});
  void stopTween() { tween_.cancel(); }

 protected:
  /// Runs once, when the clip has a parent and its first frame's instances, before any onFrame().
  virtual void onAdded() {}
  /// The frame scripts.
  virtual void onFrame(int /*frame*/) {}

 private:
  friend Stage;
  friend class Pointer;

  void initialise(Stage& stage, std::shared_ptr<const Package> package, const Symbol& symbol);
  void show(int frame);
  void setPlaying(bool playing);
  /// Adds to the count of playing clips of this one and of those around it.
  void countPlaying(int change);
  void arrange(int frame);
  Clip& place(const Placement& placement);
  void runScripts();
  void advance();
  void endAll();
  void notify(On event, const Touch& touch);
  Clip* findChild(std::string_view name) const;
  Rect boundsUnder(const Matrix& matrix, bool withPictures) const;

  Stage* stage_ = nullptr;
  std::shared_ptr<const Package> package_;
  const Symbol* symbol_ = nullptr;
  const Placement* placement_ = nullptr;  // Null for a clip that code has added.
  Clip* parent_ = nullptr;
  std::vector<std::unique_ptr<Clip>> children_;
  std::string name_;
  std::optional<std::string> text_;
  Pose keyed_;
  int frame_ = 1;
  int arrangedFor_ = 0;  // The frame, its own or that of the timeline it follows.
  bool playing_ = false;
  int playingInside_ = 0;  // Of the clips inside it and itself, how many play.
  bool added_ = false;
  bool scriptDue_ = true;
  std::function<void(int)> frameScript_;
  std::array<Listener, static_cast<int>(On::kChange) + 1> listeners_;
  Lease lock_;
  Timer tween_;
};

}  // namespace runtime
