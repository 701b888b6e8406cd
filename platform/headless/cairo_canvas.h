// A canvas in memory, two pixels to the stage unit.
#pragma once

#include "platform/file_operations.h"
#include "platform/software_canvas.h"

namespace platform::headless {

class CairoCanvas : public SoftwareCanvas {
 public:
  static constexpr int kWidth = 1600;
  static constexpr int kHeight = 960;

  void endFrame() override { ++framesDrawn_; }

  /// The last frame drawn; empty before the first.
  const Image& screen() const { return screen_; }
  int framesDrawn() const { return framesDrawn_; }
  [[nodiscard]] bool writePng(const Path& path) const;

 private:
  Pixels target() override;

  Image screen_;
  int framesDrawn_ = 0;
};

}  // namespace platform::headless
