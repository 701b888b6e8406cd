// A canvas that the processor draws on, with Cairo. It repaints only what has changed.
#pragma once

#include <cairo.h>

#include "platform/canvas.h"
#include "platform/pixels.h"

namespace platform {

class SoftwareCanvas : public Canvas {
 public:
  std::unique_ptr<Texture> createTexture(Image image) override;
  void beginFrame(bool clear, const std::vector<Rect>& changed) override;
  void draw(const Texture& texture, const Matrix& toStage, double alpha, const Rect& clip) override;

 protected:
  /// Rows of native-endian 0xXXRRGGBB.
  struct Pixels {
    void* data = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;

    bool operator==(const Pixels&) const = default;
  };

  /// Where the next frame goes. While it is the same, it holds the frame before.
  virtual Pixels target() = 0;

  /// The pixels that the current frame repaints.
  const std::vector<Rect>& repainted() const { return repainted_; }
  cairo_surface_t* surface() const { return surface_.get(); }

 private:
  Pixels pixels_;
  CairoSurface surface_;
  std::vector<Rect> repainted_;
};

}  // namespace platform
