// A handle that is dragged along a track: a scroll bar, or a volume knob.
#pragma once

#include <functional>

#include "runtime/clip.h"

namespace runtime {

/// The track runs from where the handle stands by `travel`, to the right or downwards. The slider
/// takes the press listener of `grip`, and must not outlive the handle.
class Slider {
 public:
  /// `onMove` is told the handle's position, from 0 at the start of the track to 1 at its end.
  /// `grip` is the handle or a clip around it; a press beside the handle fetches it there.
  Slider(Clip& grip, Clip& handle, Point travel, std::function<void(double)> onMove);

  double position() const;
  /// Moves the handle without telling `onMove`.
  void setPosition(double position);

 private:
  void grab(const Touch& touch);
  void drop();

  Clip& handle_;
  Rect track_;
  std::function<void(double)> onMove_;
  bool dragging_ = false;
  Owner owner_;
};

}  // namespace runtime
