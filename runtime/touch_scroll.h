// Drags a long clip inside a fixed window, with a fling and elastic ends.
#pragma once

#include <deque>

#include "runtime/clip.h"

namespace runtime {

/// It takes the content's press listener, and must not outlive the content. The content starts at
/// the beginning of its window, and its drawing at its own origin.
class TouchScroll {
 public:
  enum class Axis { kHorizontal, kVertical };

  TouchScroll(Clip& content, Axis axis, double windowLength);

  /// Whether the content has moved under the finger since it last went down.
  bool moved() const { return moved_; }

 private:
  struct Sample {
    Duration time;
    double finger;
  };

  void press();
  void drag();
  void release();
  double along(Point point) const { return axis_ == Axis::kHorizontal ? point.x : point.y; }
  Point positionFor(double offset) const;
  double offset() const { return along(content_.pose.position - home_); }
  Sample sample() const;

  Clip& content_;
  Axis axis_;
  Point home_;
  double lowestOffset_;
  bool pressed_ = false;
  bool moved_ = false;
  double pressedAt_ = 0;
  double offsetAtPress_ = 0;
  std::deque<Sample> recent_;
  Owner owner_;
};

}  // namespace runtime
