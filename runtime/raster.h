// Pixels in memory: decoding pictures, drawing into them with Cairo, and glows.
#pragma once

#include <cairo.h>

#include "platform/bytes.h"
#include "platform/c_handle.h"
#include "platform/canvas.h"
#include "runtime/clip.h"

namespace runtime {

using platform::Image;
using CairoSurface = platform::CHandle<cairo_surface_t, cairo_surface_destroy>;
using Cairo = platform::CHandle<cairo_t, cairo_destroy>;

Image blankImage(int width, int height);
/// An image of one clear pixel when the data is damaged or unreasonably large.
Image decodeWebp(platform::ByteView data);

/// These draw straight into the image's pixels, and must not outlive it.
CairoSurface surfaceOn(Image& image);
Cairo cairoOn(Image& image);
void setColour(cairo_t* cairo, std::uint32_t rgb, double alpha = 1);
void paint(cairo_t* cairo, Image& source, const Matrix& toTarget, double alpha = 1);

/// Replaces a drawing, which has clear margins as wide as the blur, by its glow alone.
void turnIntoGlow(Image& drawing, const Glow& glow);

}  // namespace runtime
