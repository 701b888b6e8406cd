// From stage units to the pixels of a canvas, the same way on every canvas.
#pragma once

#include <cmath>

#include "platform/geometry.h"

namespace platform {

/// Exact fit: the stage is stretched over the whole canvas.
inline Matrix stageToDevice(int width, int height) {
  return Matrix::scaling(width / kStageWidth, height / kStageHeight);
}

/// Moves a picture that is neither turned nor scaled onto whole pixels, which keeps it sharp and
/// makes drawing it a plain copy.
inline Matrix snappedToPixels(const Matrix& toDevice) {
  constexpr double kTolerance = 1e-4;
  const bool oneToOne = std::abs(toDevice.a - 1) < kTolerance &&
                        std::abs(toDevice.b) < kTolerance && std::abs(toDevice.c) < kTolerance &&
                        std::abs(toDevice.d - 1) < kTolerance;
  if (!oneToOne) return toDevice;
  return Matrix::translation({std::floor(toDevice.tx + 0.5), std::floor(toDevice.ty + 0.5)});
}

/// The part of `clip` that lies on the stage, in whole pixels.
inline Rect deviceClip(const Matrix& stageToDevice, const Rect& clip) {
  const Rect exact = stageToDevice.apply(clip.intersected(kStage));
  const double left = std::round(exact.x);
  const double top = std::round(exact.y);
  return {left, top, std::round(exact.right()) - left, std::round(exact.bottom()) - top};
}

/// The whole pixels that a change within `changed` may alter: those that it touches, and the one
/// around them that smoothing reaches.
inline Rect repaintedPixels(const Matrix& stageToDevice, const Rect& changed) {
  const Rect exact = stageToDevice.apply(changed);
  const double left = std::floor(exact.x) - 1;
  const double top = std::floor(exact.y) - 1;
  const Rect around{left, top, std::ceil(exact.right()) + 1 - left,
                    std::ceil(exact.bottom()) + 1 - top};
  return around.intersected(stageToDevice.apply(kStage));
}

}  // namespace platform
