/*
 * Flattens the clip tree into draw items from back to front, then drops those that would not be
 * seen. Flattener walks down with the matrix, alpha and window gathered so far, and sets lifted
 * clips aside until the rest is done. Uncovered then tracks, from the front backwards, which parts
 * of the stage opaque pictures have left open. The items point into the clips and symbols they
 * came from, while their keys hash what decides the pixels.
 */
#include "runtime/draw_list.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "runtime/stage.h"
#include "runtime/typesetter.h"

namespace runtime {
namespace {

constexpr double kPressedScale = 0.94;
constexpr Rect kEverywhere{-1e6, -1e6, 2e6, 2e6};

// Each value is mixed into the product of those before it, so the order of the arguments counts.
template <class... Values>
std::size_t hashOf(const Values&... values) {
  std::size_t hash = 0;
  ((hash = (hash ^ std::hash<Values>()(values)) * 0x9E3779B97F4A7C15U + (hash >> 29U)), ...);
  return hash;
}

// Needs a clip whose symbol has text. Anything that changes how the text looks has to be hashed
// here, or a changed text would compare equal to the old one.
std::size_t keyOfText(const Clip& clip, bool withCaret) {
  const Text& text = *clip.symbol().text;
  return hashOf(clip.text(), Typesetter::languageTagOf(clip), withCaret, text.box.width,
                text.box.height, text.align, text.family, text.size, text.bold, text.italic,
                text.colour, text.outlineColour, text.outlineWidth);
}

class Flattener {
 public:
  explicit Flattener(Stage& stage) : pressed_(stage.pointer().pressed()), focus_(stage.focused()) {}

  std::vector<DrawItem> flatten(const Clip& root) {
    std::vector<DrawItem> items;
    addClip(root, {}, 1, platform::kStage, items);
    while (!lifted_.empty()) {
      // Taking the queue out first lets a lifted clip found inside a lifted one wait for the next
      // round, and so land above it.
      for (const Clip* clip : std::exchange(lifted_, {})) {
        addClip(*clip, clip->parent()->toStage(), 1, platform::kStage, items);
      }
    }
    return items;
  }

 private:
  void addClip(const Clip& clip, Matrix matrix, double alpha, Rect window,
               std::vector<DrawItem>& items) {
    // This may pass 1 on the way down and is capped only in add(): 1.5 around 0.5 gives 0.75, not
    // 0.5.
    alpha *= clip.alpha();
    if (!clip.visible || alpha <= 0) return;
    matrix = matrix * clip.toParent();
    if (&clip == pressed_ && clip.symbol().button) {
      // Shrinks about the centre c, as x becomes 0.94x + 0.06c: with c = 100, 100 stays put and 0
      // moves to 6.
      const Point centre = clip.bounds().centre();
      matrix = matrix * Matrix::translation(centre * (1 - kPressedScale)) *
               Matrix::scaling(kPressedScale, kPressedScale);
    }
    if (clip.symbol().window) window = window.intersected(matrix.apply(*clip.symbol().window));

    if (clip.glow && !clip.glow->inner) add(glowOf(clip), matrix, alpha, window, items);
    addContent(clip, matrix, alpha, window, items);
    if (clip.glow && clip.glow->inner) add(glowOf(clip), matrix, alpha, window, items);
  }

  void addContent(const Clip& clip, const Matrix& matrix, double alpha, const Rect& window,
                  std::vector<DrawItem>& items) {
    for (const Picture& picture : clip.symbol().pictures) {
      add({.key = hashOf(picture.file),
           .bounds = picture.bounds,
           .source = &clip,
           .picture = &picture},
          matrix, alpha, window, items);
    }
    if (const bool caret = &clip == focus_; !clip.text().empty() || caret) {
      add({.kind = caret ? DrawItem::Kind::kTextWithCaret : DrawItem::Kind::kText,
           .key = keyOfText(clip, caret),
           .bounds = Typesetter::imageBounds(*clip.symbol().text),
           .source = &clip},
          matrix, alpha, window, items);
    }
    for (const auto& child : clip.children()) {
      if (child->lifted) {
        lifted_.push_back(child.get());
      } else {
        addClip(*child, matrix, alpha, window, items);
      }
    }
  }

  DrawItem glowOf(const Clip& clip) {
    const Glow& glow = *clip.glow;
    DrawItem item{.kind = DrawItem::Kind::kGlow,
                  .key = hashOf(glow.colour, glow.blur, glow.strength, glow.inner, glow.alpha),
                  .source = &clip};
    // What is lifted out of the clip does not glow with it, and is not to be drawn twice.
    const std::size_t lifted = lifted_.size();
    // Collected in the clip's own coordinates at full alpha and without a window, so the key stays
    // the same while the whole clip moves or fades.
    addContent(clip, {}, 1, kEverywhere, item.glowing);
    lifted_.resize(lifted);
    for (const DrawItem& part : item.glowing) {
      const auto& [a, b, c, d, tx, ty] = part.toStage;
      // The placement of each part counts too: a child that moves inside the clip changes the
      // shape of the glow.
      item.key = hashOf(item.key, part.key, a, b, c, d, tx, ty, part.alpha);
      item.bounds = item.bounds.united(part.toStage.apply(part.bounds));
    }
    constexpr Rect kLargestGlow{-800, -480, 1600, 960};
    item.bounds = item.bounds.intersected(kLargestGlow).grown(std::ceil(glow.blur));
    return item;
  }

  static void add(DrawItem item, const Matrix& matrix, double alpha, const Rect& window,
                  std::vector<DrawItem>& items) {
    // A package may scale a picture beyond what a canvas can compute with.
    const Rect area = matrix.apply(item.bounds);
    const bool computable = kEverywhere.contains({area.x, area.y}) &&
                            kEverywhere.contains({area.right(), area.bottom()});
    // What lies outside its window is dropped here; what is hidden behind other items is left to
    // drawListOf().
    if (!computable || !area.overlaps(window)) return;
    item.toStage = matrix;
    item.alpha = std::min(alpha, 1.0);
    item.clip = window;
    items.push_back(std::move(item));
  }

  const Clip* pressed_;
  const Clip* focus_;
  std::vector<const Clip*> lifted_;
};

/// The part of the stage that no opaque picture has covered yet.
class Uncovered {
 public:
  bool empty() const { return parts_.empty(); }
  bool overlaps(const Rect& rect) const {
    return std::ranges::any_of(parts_, [&](const Rect& part) { return part.overlaps(rect); });
  }

  void cover(const Rect& rect) {
    // Cuts the hole out of each part, leaving up to four pieces that do not overlap: full-width
    // strips above and below, and the rest at its sides. A 60 by 60 hole in the middle of a 100 by
    // 100 part leaves two strips of 100 by 20 and two of 20 by 60.
    for (const Rect& part : std::exchange(parts_, {})) {
      const Rect hole = part.intersected(rect);
      if (hole.empty()) {
        parts_.push_back(part);
        continue;
      }
      for (const Rect& rest :
           {Rect{part.x, part.y, part.width, hole.y - part.y},
            Rect{part.x, hole.bottom(), part.width, part.bottom() - hole.bottom()},
            Rect{part.x, hole.y, hole.x - part.x, hole.height},
            Rect{hole.right(), hole.y, part.right() - hole.right(), hole.height}}) {
        if (!rest.empty()) parts_.push_back(rest);
      }
    }
  }

 private:
  std::vector<Rect> parts_{platform::kStage};
};

// Texts and glows have no picture and so never hide anything. With b or c other than 0 the picture
// may be turned or slanted, and its upright bounds would claim corners that it leaves open.
bool hidesWhatIsBehind(const DrawItem& item) {
  return item.picture && item.picture->opaque && item.alpha == 1 && item.toStage.b == 0 &&
         item.toStage.c == 0;
}

}  // namespace

DrawList drawListOf(Stage& stage) {
  std::vector<DrawItem> all = Flattener(stage).flatten(stage.root());
  DrawList list;
  Uncovered uncovered;
  // Front to back, so that everything above an item has been covered by the time it is tested.
  for (DrawItem& item : std::views::reverse(all)) {
    const Rect area = item.toStage.apply(item.bounds).intersected(item.clip);
    if (!uncovered.overlaps(area)) continue;
    // Only after the item's own test, or it would hide itself.
    if (hidesWhatIsBehind(item)) uncovered.cover(area);
    list.items.push_back(std::move(item));
  }
  std::ranges::reverse(list.items);
  list.coversStage = uncovered.empty();
  return list;
}

}  // namespace runtime
