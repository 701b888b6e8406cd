/*
 * Finds the clip that takes a touch by walking the tree from front to back, carrying the point
 * into each clip's coordinates. Context goes down by value, so what one clip decides reaches its
 * descendants but not its siblings. A true from visit() ends the search even if `found` is null,
 * which is how a locked clip swallows a touch.
 */
#include "runtime/hit_test.h"

#include <algorithm>
#include <ranges>

namespace runtime {
namespace {

constexpr double kLeastAlpha = 0.01;

/// What the clips further out have decided.
struct Context {
  Clip* owner = nullptr;  // Takes the touches that land on parts.
  bool ownerTakesAll = false;
  bool picturesCount = true;
  bool inWindow = true;
  bool locked = false;
};

class Search {
 public:
  explicit Search(bool liftedOnly) : liftedOnly_(liftedOnly) {}

  bool visit(Clip& clip, Point inParent, Context context, bool inLifted) {
    if (!clip.visible || clip.touchMode == TouchMode::kNone || clip.alpha() < kLeastAlpha) {
      return false;
    }
    const Matrix toParent = clip.toParent();
    if (toParent.determinant() == 0) return false;
    const Point point = toParent.inverted().apply(inParent);
    const Symbol& symbol = clip.symbol();

    if (!clip.isPart() && !context.ownerTakesAll) {
      context.owner = &clip;
      context.picturesCount = true;
      context.ownerTakesAll = clip.touchMode == TouchMode::kSelf;
    }
    // Its own pictures and parts now let touches through, while a named child still becomes an
    // owner itself.
    if (clip.touchMode == TouchMode::kChildren && !context.ownerTakesAll) context.owner = nullptr;
    if (clip.hasTouchArea()) context.picturesCount = false;
    // Has to come before the window test: lifting escapes the windows further out, but not the
    // clip's own.
    if (clip.lifted) context.inWindow = inLifted = true;
    if (symbol.window && !symbol.window->contains(point)) context.inWindow = false;
    context.locked = context.locked || clip.locked();

    // Children are tried even outside the window, since a lifted one may still be hit.
    for (const auto& child : std::views::reverse(clip.children())) {
      if (visit(*child, point, context, inLifted)) return true;
    }
    if (!context.owner || !context.inWindow || (liftedOnly_ && !inLifted)) return false;
    if (!covers(clip, point, context.picturesCount)) return false;
    found = context.locked ? nullptr : context.owner;
    return true;
  }

  Clip* found = nullptr;

 private:
  static bool covers(const Clip& clip, Point point, bool picturesCount) {
    const Symbol& symbol = clip.symbol();
    if (clip.touchArea && clip.touchArea->contains(point)) return true;
    if (std::ranges::any_of(symbol.areas, [&](auto& area) { return area.contains(point); })) {
      return true;
    }
    return picturesCount &&
           ((symbol.text && symbol.text->box.contains(point)) ||
            std::ranges::any_of(symbol.pictures, [&](auto& one) { return one.solidAt(point); }));
  }

  bool liftedOnly_;
};

}  // namespace

Clip* hitTest(Clip& root, Point point) {
  if (!platform::kStage.contains(point)) return nullptr;
  // Lifted clips are drawn on top, so they get the first pass to themselves.
  for (const bool liftedOnly : {true, false}) {
    Search search(liftedOnly);
    if (search.visit(root, point, {}, false)) return search.found;
  }
  return nullptr;
}

}  // namespace runtime
