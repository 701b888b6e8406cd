// Draws through an SDL renderer, stretching the stage over the whole window.
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/c_handle.h"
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
  /// Whether the frame before is at hand to draw over.
  bool keepFrame(int width, int height);
  void setClip(const Rect& pixels);

  SDL_Renderer* renderer_;
  /// The frame so far, where the renderer can draw into a texture. A window's own pixels are lost
  /// with each frame shown, so without it every frame is drawn whole.
  CHandle<SDL_Texture, SDL_DestroyTexture> frame_;
  bool frameRefused_ = false;
  Matrix stageToDevice_;
  std::vector<Rect> repainted_;
  std::optional<Rect> clip_;
};

}  // namespace platform::desktop
