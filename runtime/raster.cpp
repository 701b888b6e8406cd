/*
 * Works on images of 32-bit pixels with alpha in the top byte and colours already multiplied by
 * it, the layout that Cairo draws in. WebP data is decoded straight into such an image, Cairo
 * draws into one, and turnIntoGlow() blurs the alpha of a finished drawing and colours the result.
 */
#include "runtime/raster.h"

#include <webp/decode.h>

#include <algorithm>
#include <bit>

namespace runtime {
namespace {

constexpr int kMaxPictureSide = 2048;
constexpr int kBytesPerPixel = 4;

std::uint8_t* bytesOf(Image& image) { return reinterpret_cast<std::uint8_t*>(image.pixels.data()); }

/// One pass of a box blur along `count` values that lie `stride` apart.
void blurLine(float* values, int count, std::ptrdiff_t stride, int radius) {
  // sums[i] holds the sum of the first i values, so an average costs one subtraction whatever the
  // radius, and writing in place disturbs nothing still to be read. Values beyond the ends count
  // as zero: with radius 1, {0, 3, 3} becomes {1, 2, 2}.
  std::vector<float> sums(count + 1);
  for (int i = 0; i < count; ++i) sums[i + 1] = sums[i] + values[i * stride];
  for (int i = 0; i < count; ++i) {
    values[i * stride] = (sums[std::min(count, i + radius + 1)] - sums[std::max(0, i - radius)]) /
                         static_cast<float>(2 * radius + 1);
  }
}

}  // namespace

Image blankImage(int width, int height) {
  // Zero pixels are fully clear. The cast comes first so that the product is not computed as an
  // int.
  return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
}

Image decodeWebp(platform::ByteView data) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.data());
  WebPDecoderConfig config;
  if (!WebPInitDecoderConfig(&config) ||
      WebPGetFeatures(bytes, data.size(), &config.input) != VP8_STATUS_OK ||
      config.input.width > kMaxPictureSide || config.input.height > kMaxPictureSide) {
    return blankImage(1, 1);
  }
  Image image = blankImage(config.input.width, config.input.height);
  image.opaque = config.input.has_alpha == 0;
  // The same word lies in memory as B, G, R, A on a little-endian machine and as A, R, G, B on a
  // big-endian one. Both modes multiply the colours by alpha.
  config.output.colorspace = std::endian::native == std::endian::little ? MODE_bgrA : MODE_Argb;
  // The decoder writes into the image's own pixels, so there is no buffer of its own to free.
  config.output.is_external_memory = 1;
  config.output.u.RGBA = {bytesOf(image), image.width * kBytesPerPixel,
                          image.pixels.size() * kBytesPerPixel};
  if (WebPDecode(bytes, data.size(), &config) != VP8_STATUS_OK) return blankImage(1, 1);
  return image;
}

// The context holds its own reference to the surface, so the temporary handle may go.
Cairo cairoOn(Image& image) { return Cairo(cairo_create(surfaceOn(image).get())); }

void setColour(cairo_t* cairo, std::uint32_t rgb, double alpha) {
  const auto channel = [rgb](unsigned shift) { return (rgb >> shift & 0xFFU) / 255.0; };
  cairo_set_source_rgba(cairo, channel(16), channel(8), channel(0), alpha);
}

void paint(cairo_t* cairo, Image& source, const Matrix& toTarget, double alpha) {
  // A matrix that cannot be inverted would put the context into an error state, and later drawing
  // on it would do nothing.
  if (toTarget.determinant() == 0) return;
  const auto& [a, b, c, d, tx, ty] = toTarget;
  const cairo_matrix_t matrix{a, b, c, d, tx, ty};
  cairo_save(cairo);
  cairo_transform(cairo, &matrix);
  cairo_set_source_surface(cairo, surfaceOn(source).get(), 0, 0);
  cairo_paint_with_alpha(cairo, alpha);
  cairo_restore(cairo);
}

void turnIntoGlow(Image& drawing, const Glow& glow) {
  const auto coverage = [](std::uint32_t pixel) { return static_cast<float>(pixel >> 24U) / 255; };
  std::vector<float> blurred(drawing.pixels.size());
  std::ranges::transform(drawing.pixels, blurred.begin(), coverage);
  // Two passes spread the drawing by twice the radius, about two thirds of the blur, which fits in
  // the clear margins. A tiny blur still gets a radius of one pixel.
  const int radius = std::max(1, static_cast<int>(glow.blur * kPixelsPerUnit / 3));
  const std::ptrdiff_t width = drawing.width;
  for (int pass = 0; pass < 2; ++pass) {
    for (int y = 0; y < drawing.height; ++y)
      blurLine(&blurred[y * width], drawing.width, 1, radius);
    for (int x = 0; x < drawing.width; ++x) blurLine(&blurred[x], drawing.height, width, radius);
  }
  for (std::size_t i = 0; i < blurred.size(); ++i) {
    // An inner glow is strongest where the blurred cover is thin, near the edges, and the
    // drawing's own cover then keeps it inside the shape.
    const double reach = glow.inner ? 1 - blurred[i] : blurred[i];
    const double alpha = std::clamp(reach * glow.strength, 0.0, 1.0) * glow.alpha *
                         (glow.inner ? coverage(drawing.pixels[i]) : 1);
    // With alpha set to 255, all four channels scale alike and come out multiplied: 0xFF0000 at
    // alpha 0.5 gives 0x7F7F0000.
    const std::uint32_t colour = glow.colour | 0xFF000000U;
    drawing.pixels[i] = 0;
    for (const unsigned shift : {0U, 8U, 16U, 24U}) {
      drawing.pixels[i] |= static_cast<std::uint32_t>((colour >> shift & 0xFFU) * alpha) << shift;
    }
  }
}

}  // namespace runtime
