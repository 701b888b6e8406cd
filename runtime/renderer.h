// Draws the stage on the platform's canvas, and only when it would look different.
#pragma once

#include <optional>
#include <vector>

#include "platform/canvas.h"
#include "runtime/draw_list.h"
#include "runtime/texture_cache.h"
#include "runtime/typesetter.h"

namespace runtime {

class Renderer {
 public:
  explicit Renderer(platform::Canvas& canvas);

  /// Tells whether it drew.
  bool render(Stage& stage);
  /// Makes the next render() draw in any case.
  void invalidate() { drawn_.reset(); }

  std::int64_t framesDrawn() const { return framesDrawn_; }
  /// The parts of the stage that the last frame drawn repainted.
  const std::vector<Rect>& changed() const { return changed_; }
  Typesetter& typesetter() { return typesetter_; }

 private:
  platform::Image rasterise(const DrawItem& item);

  platform::Canvas& canvas_;
  TextureCache textures_;
  Typesetter typesetter_;
  std::optional<std::vector<DrawItem>> drawn_;
  std::int64_t framesDrawn_ = 0;
  std::vector<Rect> changed_;
};

}  // namespace runtime
