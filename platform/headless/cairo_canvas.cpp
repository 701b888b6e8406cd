/*
 * Supplies an image in memory as the drawing target, made on first use and kept from frame to
 * frame, and saves the surface as a PNG.
 */
#include "platform/headless/cairo_canvas.h"

namespace platform::headless {

CairoCanvas::Pixels CairoCanvas::target() {
  constexpr std::uint32_t kBlack = 0xFF000000;
  if (screen_.pixels.empty()) {
    screen_ = {kWidth, kHeight, std::vector(std::size_t{kWidth} * kHeight, kBlack), true};
  }
  // The last value is the length of a row in bytes: 1600 * 4 = 6400.
  return {screen_.pixels.data(), kWidth, kHeight, kWidth * sizeof(std::uint32_t)};
}

bool CairoCanvas::writePng(const Path& path) const {
  return surface() && cairo_surface_write_to_png(surface(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace platform::headless
