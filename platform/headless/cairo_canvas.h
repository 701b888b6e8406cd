// A canvas in memory, two pixels to the stage unit.
#pragma once

#include "platform/canvas.h"
#include "platform/file_operations.h"

namespace platform::headless {

class CairoCanvas : public Canvas {
 public:
  static constexpr int kWidth = 1600;
  static constexpr int kHeight = 960;

  std::unique_ptr<Texture> createTexture(Image image) override;
  void beginFrame(bool clear) override;
  void draw(const Texture& texture, const Matrix& toStage, double alpha, const Rect& clip) override;
  void endFrame() override { ++framesDrawn_; }

  /// The last frame drawn; empty before the first.
  const Image& screen() const { return screen_; }
  int framesDrawn() const { return framesDrawn_; }
  [[nodiscard]] bool writePng(const Path& path) const;

 private:
  Image screen_;
  int framesDrawn_ = 0;
};

}  // namespace platform::headless
