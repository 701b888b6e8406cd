// Draws straight into the window's pixels, for a machine without a graphics card.
#pragma once

#include <SDL.h>

#include "platform/software_canvas.h"

namespace platform::desktop {

class SurfaceCanvas : public SoftwareCanvas {
 public:
  /// Whether the window's pixels are laid out as Cairo draws them.
  static bool suits(SDL_Window* window) {
    return SDL_GetWindowPixelFormat(window) == SDL_PIXELFORMAT_RGB888;
  }

  explicit SurfaceCanvas(SDL_Window* window);

  void endFrame() override;

 private:
  Pixels target() override;

  SDL_Window* window_;
};

}  // namespace platform::desktop
