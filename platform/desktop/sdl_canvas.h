// Draws through an SDL renderer, stretching the stage over the whole window.
#pragma once

#include <SDL.h>

#include "platform/canvas.h"

namespace platform::desktop {

class SdlCanvas : public Canvas {
 public:
  explicit SdlCanvas(SDL_Renderer* renderer) : renderer_(renderer) {}

  std::unique_ptr<Texture> createTexture(Image image) override;
  void beginFrame(bool clear, const std::vector<Rect>& changed) override;
  void draw(const Texture& texture, const Matrix& toStage, double alpha, const Rect& clip) override;
  void endFrame() override;

 private:
  void setClip(const Rect& pixels);

  SDL_Renderer* renderer_;
  Matrix stageToDevice_;
  Rect clip_;
};

}  // namespace platform::desktop
