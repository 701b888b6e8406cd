#include "runtime/renderer.h"

#include <algorithm>
#include <map>

#include "runtime/decoders.h"
#include "runtime/raster.h"

namespace runtime {
namespace {

/// A room and the close view of it that the player goes to and fro between, with their clips.
constexpr std::size_t kTextureBudgetBytes = 14 << 20;

platform::Bytes fileOf(const DrawItem& item) {
  return item.source->package().read(item.picture->file).value_or("");
}

std::size_t estimatedBytes(const Picture& picture) {
  const double pixels =
      picture.bounds.width * picture.bounds.height * kPixelsPerUnit * kPixelsPerUnit;
  return static_cast<std::size_t>(
      std::clamp<double>(pixels * sizeof(std::uint32_t), 0, kTextureBudgetBytes));
}

/// From an image's pixels to the stage.
Matrix placed(const DrawItem& item, int width, int height) {
  const Point corner{item.bounds.x, item.bounds.y};
  const Matrix toUnits =
      item.picture ? Matrix::scaling(item.bounds.width / width, item.bounds.height / height)
                   : Matrix::scaling(1 / kPixelsPerUnit, 1 / kPixelsPerUnit);
  return item.toStage * Matrix::translation(corner) * toUnits;
}

/// Adds a part to parts that do not overlap, joining it with those that it overlaps.
void include(std::vector<Rect>& parts, Rect part) {
  for (auto overlapped = parts.begin(); overlapped != parts.end();) {
    if (overlapped->overlaps(part)) {
      part = part.united(*overlapped);
      parts.erase(overlapped);
      overlapped = parts.begin();  // The larger part may now overlap one that it missed.
    } else {
      ++overlapped;
    }
  }
  parts.push_back(part);
}

/// The parts of the stage outside which the two lists give the same picture, so that a change in
/// one corner and another in the opposite one do not repaint all that lies between them.
std::vector<Rect> difference(const std::vector<DrawItem>& before,
                             const std::vector<DrawItem>& after) {
  constexpr std::size_t kMostParts = 8;
  std::vector<Rect> changed;
  const auto add = [&changed](const DrawItem& item) {
    const Rect covered = item.toStage.apply(item.bounds).intersected(item.clip);
    if (!covered.empty()) include(changed, covered);
  };
  // What both lists hold in the same order stays; the rest has come, gone or changed places.
  auto next = before.begin();
  for (const DrawItem& item : after) {
    const auto same = std::find(next, before.end(), item);
    if (same == before.end()) {
      add(item);
    } else {
      std::for_each(next, same, add);
      next = same + 1;
    }
  }
  std::for_each(next, before.end(), add);
  if (changed.size() <= kMostParts) return changed;
  Rect all;
  for (const Rect& part : changed) all = all.united(part);
  return {all};
}

}  // namespace

Renderer::Renderer(platform::Canvas& canvas)
    : canvas_(canvas), textures_(canvas, kTextureBudgetBytes) {}

bool Renderer::render(Stage& stage) {
  auto [items, coversStage] = drawListOf(stage);
  if (items == drawn_) return false;

  textures_.beginFrame();
  std::map<std::size_t, platform::Bytes> missing;
  std::size_t missingBytes = 0;
  for (const DrawItem& item : items) {
    if (textures_.keep(item.key) || !item.picture || missing.contains(item.key)) continue;
    missing[item.key] = fileOf(item);
    missingBytes += estimatedBytes(*item.picture);
  }
  // The last view's pictures go first, so that the two views are never in memory beyond the budget.
  textures_.makeRoom(missingBytes);
  Decoders decoders(std::move(missing));
  const auto textureOf = [&](const DrawItem& item) -> const TextureCache::Entry& {
    return textures_.get(item.key, [&] {
      return decoders.has(item.key) ? decoders.take(item.key) : rasterise(item);
    });
  };
  for (const DrawItem& item : items) {
    if (!item.picture) textureOf(item);
  }

  changed_ = drawn_ ? difference(*drawn_, items) : std::vector{platform::kStage};
  canvas_.beginFrame(!coversStage, changed_);
  for (const DrawItem& item : items) {
    const auto& entry = textureOf(item);
    canvas_.draw(*entry.texture, placed(item, entry.width, entry.height), item.alpha, item.clip);
  }
  canvas_.endFrame();
  ++framesDrawn_;
  drawn_ = std::move(items);
  return true;
}

Image Renderer::rasterise(const DrawItem& item) {
  if (item.picture) return decodeWebp(fileOf(item));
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
