// A handle that is dragged along a track: a scroll bar, or a volume knob.
#pragma once

#include <functional>
#include <utility>

#include "runtime/clip.h"

namespace runtime {

/// The track runs from where the handle stands by `travel`, to the right or downwards. A press on
/// the handle drags it from the point that was pressed, so that it never jumps under the finger.
/// The slider takes the press listeners of the handle and of the groove, and must not outlive the
/// handle.
class Slider {
 public:
  /// `onMove` is told the handle's position, from 0 at the start of the track to 1 at its end.
  /// Only the handle takes presses.
  Slider(Clip& handle, Point travel, std::function<void(double)> onMove);
  /// A press on `groove` beside the handle fetches the handle's middle there, and drags it on.
  Slider(Clip& groove, Clip& handle, Point travel, std::function<void(double)> onMove);

  double position() const;
  /// Moves the handle without telling `onMove`.
  void setPosition(double position);
  /// `onDrop` is told when the finger lets go of the handle, or leaves the stage with it.
  void setOnDrop(std::function<void()> onDrop) { onDrop_ = std::move(onDrop); }

 private:
  void grab();
  void fetch(const Touch& touch);
  void drop();

  Clip& handle_;
  Rect track_;
  std::function<void(double)> onMove_;
  std::function<void()> onDrop_;
  bool dragging_ = false;
  Owner owner_;
};

}  // namespace runtime
