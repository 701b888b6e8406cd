/*
 * Lets Cairo paint straight into an image's own pixels, and turns premultiplied colours back into
 * plain ones in place.
 */
#include "platform/pixels.h"

#include <algorithm>
#include <cstdint>

namespace platform {

CairoSurface surfaceOn(Image& image, cairo_format_t format) {
  return CairoSurface(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(image.pixels.data()), format, image.width, image.height,
      image.width * static_cast<int>(sizeof(std::uint32_t))));
}

void unpremultiply(Image& image) {
  constexpr std::uint32_t kFull = 255;
  for (std::uint32_t& pixel : image.pixels) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == kFull) continue;
    const auto channel = [&](int shift) {
      // Adding half of alpha rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
      // The cap keeps a colour larger than its alpha from spilling into the next channel.
      return std::min(((pixel >> shift & kFull) * kFull + alpha / 2) / alpha, kFull) << shift;
    };
    pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
  }
}

}  // namespace platform
