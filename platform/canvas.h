// The surface that the game draws on.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/geometry.h"

namespace platform {

/// Pixels in rows from the top, each a native-endian 0xAARRGGBB with premultiplied colour.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  bool opaque = false;  ///< No pixel is translucent, so blending can be skipped.
};

/// An image made ready for one canvas. It must not outlive that canvas.
class Texture {
 public:
  virtual ~Texture() = default;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual std::unique_ptr<Texture> createTexture(Image image) = 0;

  /// Starts a frame. `clear` is false when opaque pictures are about to cover the whole stage.
  /// Outside the `changed` parts of the stage the frame equals the one before, so a canvas may keep
  /// what it has there. Smoothing reaches a pixel beyond them, which it repaints as well.
  virtual void beginFrame(bool clear, const std::vector<Rect>& changed) = 0;
  /// Draws the texture, smoothly scaled. `toStage` maps its pixels to stage units; nothing is
  /// drawn outside `clip`.
  virtual void draw(const Texture& texture, const Matrix& toStage, double alpha,
                    const Rect& clip) = 0;
  virtual void endFrame() = 0;
};

}  // namespace platform
