/*
 * Turns drawings into WebP pictures and remembers the results in a cache folder. Worker threads
 * share out the jobs; each job is looked up by its key and, if it is new, drawn in tiles, trimmed
 * to its ink, lit, cut into strips and encoded. Boxes count whole pixels from the drawing's
 * origin, while bounds are in the drawing's units, with `scale` pixels to a unit. Pixels have
 * alpha in the top byte and premultiplied colour until they are encoded.
 */
#include "tools/packer/baker.h"

#include <webp/encode.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <numeric>
#include <thread>

#include "platform/digest.h"
#include "platform/pixels.h"
#include "runtime/raster.h"
#include "tools/packer/svg_renderer.h"

namespace packer {
namespace {

using platform::Image;
using runtime::Picture;

/// Raise it whenever the same job would give other pictures.
constexpr int kBakerVersion = 3;
// The longest side of a tile; a drawing 3500 pixels wide is baked in columns of 1600, 1600 and
// 300.
constexpr int kTilePixels = 1600;
/// Drawn beyond a picture's edges and thrown away, so that a blur does not fade out there.
constexpr int kOverscanPixels = 40;
/// A large picture is cut into strips of at most this many pixels, which the game decodes side by
/// side. It is also packed harder than a small one, whose flaws would show more.
constexpr int kStripPixels = 260'000;
constexpr int kLargePixels = 60'000;
constexpr float kQuality = 82;
constexpr float kLargeQuality = 75;
constexpr int kSlowestMethod = 6;
// Lossy WebP codes blocks of 16 by 16 pixels, so strips are cut between blocks.
constexpr int kWebpBlock = 16;
constexpr int kAlphaQuality = 78;
/// A picture with a side this long is a panel or a backdrop, which is not turned.
constexpr int kPanelPixels = 800;
// The alpha, out of 255, from which a mask cell counts as solid.
constexpr std::uint32_t kSolidAlpha = 100;
constexpr std::uint32_t kOpaqueBlack = 0xFF000000;
constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFF;

/// A rectangle of whole pixels, counted from the drawing's origin.
struct Box {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  Box grown(int by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
  Rect inUnits(double scale) const { return {x / scale, y / scale, width / scale, height / scale}; }
};

/// An image and where it lies.
struct Layer {
  Box box;
  Image image;

  explicit Layer(const Box& where, std::uint32_t fill = 0)
      : box(where), image(runtime::blankImage(where.width, where.height)) {
    std::ranges::fill(image.pixels, fill);
  }
  // Takes coordinates of the drawing, not of the image. Nothing checks them, so they must lie
  // inside the box.
  std::uint32_t& at(int x, int y) {
    return image.pixels[static_cast<std::size_t>(y - box.y) * box.width + (x - box.x)];
  }
  // The part must lie wholly inside this layer's box.
  Layer cut(const Box& part) {
    Layer piece(part);
    for (int y = part.y; y < part.y + part.height; ++y) {
      std::copy_n(&at(part.x, y), part.width, &piece.at(part.x, y));
    }
    return piece;
  }
};

std::uint32_t channel(std::uint32_t pixel, unsigned shift) { return pixel >> shift & 0xFFU; }
std::uint32_t alphaOf(std::uint32_t pixel) { return pixel >> 24U; }

// Finds the smallest box around all pixels that are not fully clear. The limits start out crossed,
// so if no pixel moves them, right stays at or below left and the result is none. Right and bottom
// are one past the last inked pixel.
std::optional<Box> inkedPart(Layer& layer, const Box& within) {
  int left = within.x + within.width;
  int top = within.y + within.height;
  int right = within.x;
  int bottom = within.y;
  for (int y = within.y; y < within.y + within.height; ++y) {
    for (int x = within.x; x < within.x + within.width; ++x) {
      if (alphaOf(layer.at(x, y)) == 0) continue;
      left = std::min(left, x), right = std::max(right, x + 1);
      top = std::min(top, y), bottom = std::max(bottom, y + 1);
    }
  }
  if (right <= left) return std::nullopt;
  // Smaller pictures go on to get a rim of one pixel, cut off at `within`: ink from 10 up to 20
  // gives a box at 9 that is 12 wide, if there is room.
  if (std::max(right - left, bottom - top) >= kPanelPixels)
    return Box{left, top, right - left, bottom - top};
  // A clear rim keeps the edges smooth when the picture is turned.
  const Rect rimmed =
      Box{left, top, right - left, bottom - top}.grown(1).inUnits(1).intersected(within.inUnits(1));
  return Box{static_cast<int>(rimmed.x), static_cast<int>(rimmed.y), static_cast<int>(rimmed.width),
             static_cast<int>(rimmed.height)};
}

// A backdrop passes with nine tenths of its pixels solid, such as 900 of 1000; anything else needs
// all of them.
bool isOpaque(const Image& image, bool backdrop) {
  const auto solid = std::ranges::count_if(image.pixels, [](auto p) { return alphaOf(p) == 0xFF; });
  return backdrop ? solid * 10 >= std::ssize(image.pixels) * 9 : solid == std::ssize(image.pixels);
}

// The light has an origin of its own, so the area is moved into its coordinates before it is drawn
// over the image.
void shine(const BakeJob& job, double scale, Layer& onto) {
  Rect area = onto.box.inUnits(scale);
  area.x -= job.lightOrigin.x;
  area.y -= job.lightOrigin.y;
  rasterise(*job.light, area, onto.image);
}

/// The light maps each colour channel along a straight line, so what it makes of black and of white
/// tells what it makes of a translucent pixel, without spilling onto the clear ones.
void shineOnInk(const BakeJob& job, double scale, Layer& layer) {
  const auto litGround = [&](std::uint32_t colour) {
    // The ground reaches 80 pixels past the layer on each side, so that its own edges stay out of
    // the part that is cut back out.
    Layer ground(layer.box.grown(2 * kOverscanPixels), colour);
    shine(job, scale, ground);
    return ground.cut(layer.box).image.pixels;
  };
  const auto black = litGround(kOpaqueBlack);
  const auto white = litGround(kOpaqueWhite);
  for (std::size_t i = 0; i < black.size(); ++i) {
    const std::uint32_t pixel = layer.image.pixels[i];
    // The constant serves as a mask here: it keeps the pixel's alpha and clears its colours.
    std::uint32_t lit = pixel & kOpaqueBlack;
    for (const unsigned shift : {0U, 8U, 16U}) {
      const std::uint32_t colour = channel(pixel, shift);
      // Mixes the two results by the premultiplied colour, which must not exceed alpha or the
      // unsigned subtraction wraps. With alpha 128, colour 64, black lit to 20 and white to 220,
      // the sum is 20 * 64 + 220 * 64 = 15360, which gives 60. A clear pixel gives 0.
      const std::uint32_t sum =
          channel(black[i], shift) * (alphaOf(pixel) - colour) + channel(white[i], shift) * colour;
      // Adding 127 rounds to the nearest value, and the minimum keeps the colour within alpha, as
      // premultiplied pixels require.
      lit |= std::min(alphaOf(pixel), (sum + 127) / 255) << shift;
    }
    layer.image.pixels[i] = lit;
  }
}

// Gives run lengths of clear and solid cells in turn, row after row without a break, starting with
// clear. Solid, solid, clear becomes 0, 2, 1.
std::vector<int> maskOf(const Image& image, const Rect& bounds, double scale) {
  const auto pixelAt = [scale](int cell, int limit) {
    // Samples the middle of the cell. The last cell may reach past the image, so the index is held
    // to the last pixel.
    return std::min(static_cast<int>((cell + 0.5) * Picture::kMaskCell * scale), limit - 1);
  };
  std::vector<int> runs{0};
  for (int row = 0; row < std::ceil(bounds.height / Picture::kMaskCell); ++row) {
    for (int column = 0; column < std::ceil(bounds.width / Picture::kMaskCell); ++column) {
      const int index = pixelAt(row, image.height) * image.width + pixelAt(column, image.width);
      const bool solid = alphaOf(image.pixels[index]) >= kSolidAlpha;
      // An even number of runs means that the last one is solid; a cell of the other kind opens a
      // new run.
      if (solid != (runs.size() % 2 == 0)) runs.push_back(0);
      ++runs.back();
    }
  }
  return runs;
}

// Takes its own copy of the image, because the pixels are changed in place: WebP wants colours
// that are not premultiplied.
std::string encodeWebp(Image image, bool large) {
  platform::unpremultiply(image);
  WebPConfig config;
  WebPPicture picture;
  if (!WebPConfigPreset(&config, WEBP_PRESET_DEFAULT, large ? kLargeQuality : kQuality) ||
      !WebPPictureInit(&picture)) {
    throw SourceError("libwebp is of the wrong version");
  }
  const platform::CHandle<WebPPicture, WebPPictureFree> cleanUp(&picture);
  config.use_sharp_yuv = large ? 0 : 1;
  config.method = kSlowestMethod;
  config.alpha_quality = kAlphaQuality;
  std::string encoded;
  picture.use_argb = 1;
  picture.width = picture.argb_stride = image.width;
  picture.height = image.height;
  // The encoder only borrows these pixels, so `image` has to live until WebPEncode is done.
  picture.argb = image.pixels.data();
  picture.custom_ptr = &encoded;
  picture.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* of) {
    static_cast<std::string*>(of->custom_ptr)->append(data, data + size);
    return 1;
  };
  if (!WebPEncode(&config, &picture)) throw SourceError("a picture cannot be encoded");
  return encoded;
}

// A box of 1600 by 400 has 640000 pixels and needs 3 strips; their height is rounded up to 144, a
// multiple of 16, which gives 144, 144 and 112. The box must not be empty, or the count would be 0
// and the division fail.
std::vector<Box> stripsOf(const Box& box) {
  const int count = (box.width * box.height + kStripPixels - 1) / kStripPixels;
  const int height = (box.height + count * kWebpBlock - 1) / (count * kWebpBlock) * kWebpBlock;
  std::vector<Box> strips;
  for (int top = 0; top < box.height; top += height) {
    strips.push_back({box.x, box.y + top, box.width, std::min(height, box.height - top)});
  }
  return strips;
}

std::vector<Picture> bakeTile(const BakeJob& job, const Box& tile, double scale,
                              const Path& cache) {
  const bool blurs = job.drawing.bleed > 0 || job.light;
  Layer work(tile.grown(blurs ? kOverscanPixels : 0));
  rasterise(job.drawing, work.box.inUnits(scale), work.image);
  const auto inked = inkedPart(work, tile);
  if (!inked) return {};

  const bool opaque = isOpaque(work.cut(*inked).image, job.backdrop);
  if (opaque) {
    // With premultiplied colours, setting alpha to full equals laying the picture on black. It
    // includes the overscan, so the light falls on solid ground throughout.
    for (std::uint32_t& pixel : work.image.pixels) pixel |= kOpaqueBlack;
    if (job.light) shine(job, scale, work);
  }
  Layer layer = work.cut(*inked);
  if (job.light && !opaque) shineOnInk(job, scale, layer);

  std::vector<Picture> pictures;
  for (const Box& strip : stripsOf(*inked)) {
    // Each strip is trimmed again within its own limits, so strips never overlap and a clear one
    // is dropped.
    const auto part = inkedPart(layer, strip);
    if (!part) continue;
    Image image = layer.cut(*part).image;
    Picture& picture =
        pictures.emplace_back(Picture{.bounds = part->inUnits(scale), .opaque = opaque});
    // The mask has to be taken before the image is moved into the encoder.
    if (job.touchable) picture.mask = maskOf(image, picture.bounds, scale);
    // Size is judged by the whole inked part, not by the strip, so that all strips of a picture
    // get the same quality.
    const std::string webp =
        encodeWebp(std::move(image), inked->width * inked->height > kLargePixels);
    // The name comes from the content, so equal pictures share one file.
    picture.file = platform::sha256Hex(webp).substr(0, 20) + ".webp";
    writeFile(cache / picture.file, webp);
  }
  return pictures;
}

std::vector<Picture> bake(const BakeJob& job, const Path& cache) {
  constexpr Rect kLargestDrawing{-2000, -2000, 20000, 8000};
  const Rect shapes = measure(job.drawing);
  if (shapes == Rect{}) return {};
  const Rect area =
      shapes.grown(job.drawing.bleed + 2).intersected(job.crop.value_or(kLargestDrawing));
  const double scale = runtime::kPixelsPerUnit * job.detail;
  const int right = static_cast<int>(std::ceil(area.right() * scale));
  const int bottom = static_cast<int>(std::ceil(area.bottom() * scale));

  std::vector<Picture> pictures;
  // Starting at the floor and ending at the ceiling covers pixels that the area only partly
  // touches.
  for (int y = static_cast<int>(std::floor(area.y * scale)); y < bottom; y += kTilePixels) {
    for (int x = static_cast<int>(std::floor(area.x * scale)); x < right; x += kTilePixels) {
      const Box tile{x, y, std::min(kTilePixels, right - x), std::min(kTilePixels, bottom - y)};
      std::ranges::move(bakeTile(job, tile, scale, cache), std::back_inserter(pictures));
    }
  }
  return pictures;
}

std::vector<Picture> bakeOrRecall(const std::string& key, const BakeJob& job, const Path& cache) {
  const Path note = cache / (key + ".json");
  try {
    // The note is written only after the bake has returned, so a bake that throws leaves no note
    // and is tried again next time.
    if (!std::filesystem::exists(note)) writeFile(note, runtime::writePictures(bake(job, cache)));
  } catch (const SourceError& error) {
    throw SourceError(job.source + ": " + error.what());
  }
  return runtime::readPictures(readFile(note));
}

}  // namespace

// Everything that shapes the pictures or their masks has to go into the key. A new field of that
// kind left out here would bring back old notes.
std::string BakeJob::key() const {
  const Rect area = crop.value_or(Rect{});
  std::string all = drawing.text + (light ? light->text : "");
  for (const double value : std::initializer_list<double>{
           kBakerVersion, drawing.bleed, area.x, area.y, area.width, area.height, detail,
           lightOrigin.x, lightOrigin.y, 1.0 * backdrop, 1.0 * touchable}) {
    all += " " + formatNumber(value);
  }
  return platform::sha256Hex(all).substr(0, 32);
}

std::map<std::string, std::vector<Picture>> bakeAll(const BakeJobs& jobs, const Path& cache) {
  std::map<std::string, std::vector<Picture>> pictures;
  std::vector<const BakeJobs::value_type*> queue;
  for (const auto& job : jobs) {
    queue.push_back(&job);
    // All entries are made before the threads start. The workers then only assign to existing
    // ones, each to its own, so the map needs no lock.
    pictures[job.first];
  }
  // The long ones first, so that no core is left alone with one at the end.
  std::ranges::sort(queue, std::greater(),
                    [](auto* job) { return job->second.drawing.text.size(); });

  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t i = next++; i < queue.size(); i = next++) {
      pictures.at(queue[i]->first) = bakeOrRecall(queue[i]->first, queue[i]->second, cache);
    }
  };
  // `hardware_concurrency` may return 0 when it cannot tell, hence at least one worker.
  std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
  for (auto& worker : workers) worker = std::async(std::launch::async, work);
  // `get` rethrows a worker's exception here. The remaining futures then wait for their threads
  // when destroyed, which happens before the queue and the map they use are gone.
  for (auto& worker : workers) worker.get();
  return pictures;
}

}  // namespace packer
