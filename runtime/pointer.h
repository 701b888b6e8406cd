// The finger: turns its ups, downs and moves into events on clips, and drags them.
#pragma once

#include <optional>
#include <vector>

#include "runtime/clip.h"

namespace runtime {

class Pointer {
 public:
  explicit Pointer(Clip& root) : root_(root) {}

  void down(Point position);
  void move(Point position);
  void up(Point position);
  /// The touch ends without a release: the pointer left the stage, or the app the foreground.
  void leave();

  Point position() const { return position_; }
  /// The clip that the finger went down on, while it is still down and over it.
  const Clip* pressed() const;
  /// Whether it is over a clip that invites a touch, or over something inside one.
  bool invited() const;

  /// The clip follows the finger from where it was grabbed; `bounds` limits its position.
  void startDrag(Clip& clip, std::optional<Rect> bounds = {});
  void stopDrag() { dragged_ = {}; }

  /// Follows the finger wherever it is, for as long as the owner lives. These are told after the
  /// listeners of the clips, and also while those are locked.
  struct Watcher {
    Action onMove;
    Action onRelease;
    Action onLeave;
  };
  void watch(const Owner& owner, Watcher watcher);

 private:
  Clip* moveTo(Point position);
  void hover(Clip* target);
  void bubble(On event, Clip* target);
  void tellWatchers(Action Watcher::*action);

  Clip& root_;
  Point position_;
  Ref<Clip> pressed_;
  Ref<Clip> over_;
  Ref<Clip> dragged_;
  Point grabOffset_;
  std::optional<Rect> dragBounds_;
  std::vector<std::pair<Lease, Watcher>> watchers_;
};

}  // namespace runtime
