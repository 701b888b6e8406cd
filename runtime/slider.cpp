/*
 * Turns drags of a handle into a share from 0 to 1 along its track. Presses arrive through the
 * clips' listeners, moves and releases through the stage's pointer, and dragging_ links the two,
 * so pointer events outside a drag have no effect. The share is not stored: position() works it
 * out from where the handle stands.
 */
#include "runtime/slider.h"

#include <utility>

#include "runtime/stage.h"

namespace runtime {

Slider::Slider(Clip& handle, Point travel, std::function<void(double)> onMove)
    : handle_(handle),
      track_{handle.pose.position.x, handle.pose.position.y, std::max(travel.x, 0.0),
             std::max(travel.y, 0.0)},
      onMove_(std::move(onMove)) {
  // The handle may outlive the slider and keeps this listener, so the lease is checked before
  // anything of the slider is touched.
  handle.on(On::kPress, [this, alive = owner_.lease()] {
    if (!alive.expired()) grab();
  });
  const auto report = [this] {
    if (dragging_) onMove_(position());
  };
  handle.stage().pointer().watch(
      owner_, {.onMove = report, .onRelease = [this] { drop(); }, .onLeave = [this] { drop(); }});
}

Slider::Slider(Clip& groove, Clip& handle, Point travel, std::function<void(double)> onMove)
    : Slider(handle, travel, std::move(onMove)) {
  groove.on(On::kPress, [this, alive = owner_.lease()](const Touch& touch) {
    // A press on the handle has been taken by the handle on its way up.
    if (!alive.expired() && !handle_.contains(touch.target)) fetch(touch);
  });
}

double Slider::position() const {
  // One of the two is expected to be 0, so the sum is the length along the axis in use. On a track
  // 200 wide, a handle 50 from the start gives 0.25.
  const double length = track_.width + track_.height;
  const Point way = handle_.pose.position - Point{track_.x, track_.y};
  return length > 0 ? std::clamp((track_.width > 0 ? way.x : way.y) / length, 0.0, 1.0) : 0;
}

void Slider::setPosition(double position) {
  handle_.pose.position = Point{track_.x, track_.y} + Point{track_.width, track_.height} * position;
}

void Slider::grab() {
  dragging_ = true;
  handle_.stage().pointer().startDrag(handle_, track_);
}

void Slider::fetch(const Touch& touch) {
  handle_.pose.position = handle_.parent()->fromStage(touch.position) - handle_.bounds().centre();
  // Puts the handle back on its track: position() clamps the way along it, and setPosition() drops
  // any distance across it.
  setPosition(position());
  onMove_(position());
  grab();
}

void Slider::drop() {
  // Release and leave both end here; only the first one after a grab() gets past this line.
  if (!std::exchange(dragging_, false)) return;
  handle_.stage().pointer().stopDrag();
  if (onDrop_) onDrop_();
}

}  // namespace runtime
