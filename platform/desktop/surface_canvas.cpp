/*
 * Lends the window's own surface to the software canvas as its drawing target, and at the end of a
 * frame has SDL show just the repainted areas.
 */
#include "platform/desktop/surface_canvas.h"

#include <vector>

namespace platform::desktop {

SurfaceCanvas::SurfaceCanvas(SDL_Window* window) : window_(window) {
  // Or SDL would show the pixels through the very OpenGL that is being avoided.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

SurfaceCanvas::Pixels SurfaceCanvas::target() {
  // Asked for anew each time, because SDL replaces the surface when the window is resized, and the
  // old pointer is then dead.
  const SDL_Surface* pixels = SDL_GetWindowSurface(window_);
  return pixels ? Pixels{pixels->pixels, pixels->w, pixels->h, pixels->pitch} : Pixels{};
}

void SurfaceCanvas::endFrame() {
  std::vector<SDL_Rect> pixels;
  for (const Rect& area : repainted()) {
    pixels.push_back({static_cast<int>(area.x), static_cast<int>(area.y),
                      static_cast<int>(area.width), static_cast<int>(area.height)});
  }
  if (!pixels.empty())
    SDL_UpdateWindowSurfaceRects(window_, pixels.data(), static_cast<int>(pixels.size()));
}

}  // namespace platform::desktop
