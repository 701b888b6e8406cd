// Pixels in memory: decoding pictures, drawing into them with Cairo, and glows.
#pragma once

#include "platform/bytes.h"
#include "platform/canvas.h"
#include "platform/pixels.h"
#include "runtime/clip.h"

namespace runtime {

using platform::Cairo;
using platform::Image;
using platform::surfaceOn;

Image blankImage(int width, int height);
/// An image of one clear pixel when the data is damaged or unreasonably large.
Image decodeWebp(platform::ByteView data);

/// It draws straight into the image's pixels, and must not outlive it.
Cairo cairoOn(Image& image);
void setColour(cairo_t* cairo, std::uint32_t rgb, double alpha = 1);
void paint(cairo_t* cairo, Image& source, const Matrix& toTarget, double alpha = 1);

/// Replaces a drawing, which has clear margins as wide as the blur, by its glow alone.
void turnIntoGlow(Image& drawing, const Glow& glow);

}  // namespace runtime
