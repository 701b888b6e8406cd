// Measures and rasterises markup with librsvg. Any number of threads may call these at once.
#pragma once

#include "platform/canvas.h"
#include "tools/packer/drawing.h"

namespace packer {

/// What the markup's shapes and strokes cover; filters are not counted.
Rect measure(const Markup& markup);

/// Draws the part of the markup that lies in `area` over all of the image.
void rasterise(const Markup& markup, const Rect& area, platform::Image& onto);

}  // namespace packer
