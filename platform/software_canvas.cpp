/*
 * Paints textures with Cairo straight into the pixel buffer that target() hands out. beginFrame()
 * has to come before draw(): it fetches the buffer, turns the changed parts of the stage into
 * device rectangles and, if asked, blackens them. Each draw() then clips to those rectangles, so
 * pixels outside them keep what the buffer already held.
 */
#include "platform/software_canvas.h"

#include <algorithm>
#include <utility>

#include "platform/device_pixels.h"

namespace platform {
namespace {

class MemoryTexture : public Texture {
 public:
  explicit MemoryTexture(Image pixels) : image(std::move(pixels)) {}

  Image image;
  // Declared after the image because it points into the image's pixels: members are built in this
  // order and destroyed in reverse.
  CairoSurface surface = surfaceOn(image, image.opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32);
};

/// A context that paints only inside the area and the parts.
Cairo clippedTo(cairo_surface_t* surface, const Rect& area, const std::vector<Rect>& parts) {
  Cairo context(cairo_create(surface));
  cairo_rectangle(context.get(), area.x, area.y, area.width, area.height);
  cairo_clip(context.get());
  for (const Rect& part : parts) {
    cairo_rectangle(context.get(), part.x, part.y, part.width, part.height);
  }
  // Each cairo_clip narrows the one before, so what remains is the area cut with the union of the
  // parts. With no parts the path is empty and nothing can be painted.
  cairo_clip(context.get());
  return context;
}

}  // namespace

std::unique_ptr<Texture> SoftwareCanvas::createTexture(Image image) {
  return std::make_unique<MemoryTexture>(std::move(image));
}

void SoftwareCanvas::beginFrame(bool clear, const std::vector<Rect>& changed) {
  const Pixels pixels = target();
  // The exchange stores the new buffer and yields the old one, so another address, size or stride
  // counts as fresh, as does the first frame.
  const bool fresh = std::exchange(pixels_, pixels) != pixels || !surface_;
  if (fresh) {
    surface_.reset(cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels.data),
                                                       CAIRO_FORMAT_RGB24, pixels.width,
                                                       pixels.height, pixels.stride));
  }
  const Matrix toDevice = stageToDevice(pixels.width, pixels.height);
  repainted_.clear();
  // A fresh buffer does not hold the frame before, so `changed` is not enough and the whole stage
  // is repainted.
  for (const Rect& part : fresh ? std::vector{kStage} : changed) {
    if (const Rect area = repaintedPixels(toDevice, part); !area.empty()) {
      repainted_.push_back(area);
    }
  }
  // A new context paints in opaque black.
  if (clear) cairo_paint(clippedTo(surface(), toDevice.apply(kStage), repainted_).get());
}

void SoftwareCanvas::draw(const Texture& texture, const Matrix& toStage, double alpha,
                          const Rect& clip) {
  const auto& picture = static_cast<const MemoryTexture&>(texture);
  const Rect outline{0, 0, 1.0 * picture.image.width, 1.0 * picture.image.height};
  const Matrix scale = stageToDevice(pixels_.width, pixels_.height);
  const Matrix m = snappedToPixels(scale * toStage);
  const Rect area = deviceClip(scale, clip);
  const Rect covered = m.apply(outline).intersected(area);
  const auto reaches = [&covered](const Rect& part) { return part.overlaps(covered); };
  // A matrix with determinant 0 cannot be inverted, and Cairo would put the context into an error
  // state.
  if (!std::ranges::any_of(repainted_, reaches) || alpha <= 0 || m.determinant() == 0) return;

  const Cairo context = clippedTo(surface(), area, repainted_);
  cairo_t* cr = context.get();
  const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
  cairo_set_matrix(cr, &matrix);
  cairo_set_source_surface(cr, picture.surface.get(), 0, 0);
  // As a graphics card samples: bilinear, with the edge pixels repeated up to the outline.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  // A pixel is inside the outline or not, so that pictures which abut leave no seam.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  // The matrix is set by now, so this rectangle is in the picture's own pixels, while the clips
  // made earlier stay in device pixels.
  cairo_rectangle(cr, 0, 0, outline.width, outline.height);
  cairo_clip(cr);
  cairo_paint_with_alpha(cr, std::min(alpha, 1.0));
}

}  // namespace platform
