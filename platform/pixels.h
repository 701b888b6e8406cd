// An image's pixels as other libraries take them.
#pragma once

#include <cairo.h>

#include "platform/c_handle.h"
#include "platform/canvas.h"

namespace platform {

using CairoSurface = CHandle<cairo_surface_t, cairo_surface_destroy>;
using Cairo = CHandle<cairo_t, cairo_destroy>;

/// It is the image's own pixels, and must not outlive them.
CairoSurface surfaceOn(Image& image, cairo_format_t format = CAIRO_FORMAT_ARGB32);

/// Divides each colour by its alpha.
void unpremultiply(Image& image);

}  // namespace platform
