#include "runtime/renderer.h"

#include "runtime/raster.h"

namespace runtime {
namespace {

/// A room and the close view of it that the player goes to and fro between, with their clips.
constexpr std::size_t kTextureBudgetBytes = 20 << 20;

/// From an image's pixels to the stage.
Matrix placed(const DrawItem& item, int width, int height) {
  const Point corner{item.bounds.x, item.bounds.y};
  const Matrix toUnits =
      item.picture ? Matrix::scaling(item.bounds.width / width, item.bounds.height / height)
                   : Matrix::scaling(1 / kPixelsPerUnit, 1 / kPixelsPerUnit);
  return item.toStage * Matrix::translation(corner) * toUnits;
}

}  // namespace

Renderer::Renderer(platform::Canvas& canvas)
    : canvas_(canvas), textures_(canvas, kTextureBudgetBytes) {}

bool Renderer::render(Stage& stage) {
  std::vector<DrawItem> items = drawListOf(stage);
  if (items == drawn_) return false;

  textures_.beginFrame();
  for (const DrawItem& item : items) textures_.keep(item.key);
  canvas_.beginFrame(items.empty() || !items.front().coversStage());
  for (const DrawItem& item : items) {
    const auto& entry = textures_.get(item.key, [&] { return rasterise(item); });
    canvas_.draw(*entry.texture, placed(item, entry.width, entry.height), item.alpha, item.clip);
  }
  canvas_.endFrame();
  drawn_ = std::move(items);
  return true;
}

Image Renderer::rasterise(const DrawItem& item) {
  if (item.picture) return decodeWebp(item.source->package().read(item.picture->file).value_or(""));
  if (item.kind != DrawItem::Kind::kGlow) {
    return typesetter_.render(*item.source, item.kind == DrawItem::Kind::kTextWithCaret);
  }
  Image image = blankImage(static_cast<int>(item.bounds.width * kPixelsPerUnit) + 1,
                           static_cast<int>(item.bounds.height * kPixelsPerUnit) + 1);
  const Matrix toImage = Matrix::scaling(kPixelsPerUnit, kPixelsPerUnit) *
                         Matrix::translation({-item.bounds.x, -item.bounds.y});
  for (const DrawItem& part : item.glowing) {
    Image pixels = rasterise(part);
    paint(cairoOn(image).get(), pixels, toImage * placed(part, pixels.width, pixels.height),
          part.alpha);
  }
  turnIntoGlow(image, *item.source->glow);
  return image;
}

}  // namespace runtime
