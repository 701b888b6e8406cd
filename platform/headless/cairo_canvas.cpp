#include "platform/headless/cairo_canvas.h"

#include <cairo.h>

#include <algorithm>
#include <utility>

#include "platform/c_handle.h"
#include "platform/device_pixels.h"

namespace platform::headless {
namespace {

using Surface = CHandle<cairo_surface_t, cairo_surface_destroy>;
using Context = CHandle<cairo_t, cairo_destroy>;

constexpr std::uint32_t kBlack = 0xFF000000;

struct MemoryTexture : Texture {
  explicit MemoryTexture(Image pixels) : image(std::move(pixels)) {}
  Image image;
};

/// A view of the image's pixels. Cairo takes them as writable even where it only reads.
Surface surfaceOver(const Image& image) {
  auto* pixels = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.pixels.data()));
  return Surface(cairo_image_surface_create_for_data(
      pixels, image.opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, image.width, image.height,
      image.width * static_cast<int>(sizeof(std::uint32_t))));
}

}  // namespace

std::unique_ptr<Texture> CairoCanvas::createTexture(Image image) {
  return std::make_unique<MemoryTexture>(std::move(image));
}

void CairoCanvas::beginFrame(bool clear) {
  if (!clear && !screen_.pixels.empty()) return;
  screen_.width = kWidth;
  screen_.height = kHeight;
  screen_.opaque = true;
  screen_.pixels.assign(std::size_t{kWidth} * kHeight, kBlack);
}

void CairoCanvas::draw(const Texture& texture, const Matrix& toStage, double alpha,
                       const Rect& clip) {
  const Image& image = static_cast<const MemoryTexture&>(texture).image;
  const Matrix scale = stageToDevice(kWidth, kHeight);
  const Matrix m = snappedToPixels(scale * toStage);
  const Rect area = deviceClip(scale, clip);
  if (area.empty() || alpha <= 0 || m.determinant() == 0) return;

  const Surface target = surfaceOver(screen_);
  const Surface source = surfaceOver(image);
  const Context context(cairo_create(target.get()));
  cairo_t* cr = context.get();
  cairo_rectangle(cr, area.x, area.y, area.width, area.height);
  cairo_clip(cr);

  const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
  cairo_set_matrix(cr, &matrix);
  cairo_set_source_surface(cr, source.get(), 0, 0);
  // As a graphics card samples: bilinear, with the edge pixels repeated up to the outline.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  // A pixel is inside the outline or not, so that pictures which abut leave no seam.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_rectangle(cr, 0, 0, image.width, image.height);
  cairo_clip(cr);
  cairo_paint_with_alpha(cr, std::min(alpha, 1.0));
}

bool CairoCanvas::writePng(const Path& path) const {
  return !screen_.pixels.empty() &&
         cairo_surface_write_to_png(surfaceOver(screen_).get(), path.c_str()) ==
             CAIRO_STATUS_SUCCESS;
}

}  // namespace platform::headless
