/*
 * Walks the clip tree from the stage's root, listing named clips under dotted paths and,
 * separately, the clips that hold text. A child that is not seen is skipped together with all that
 * it contains. Touch points are found by trying a fixed grid against the runtime's hit test. The
 * results hold bare pointers into the tree.
 */
#include "tools/driver/things.h"

#include <algorithm>

#include "runtime/hit_test.h"

namespace driver {
namespace {

using runtime::Clip;

/// The points tried on a thing form a grid of this many steps to each side of its middle.
constexpr int kGridSteps = 12;

bool seen(const Clip& clip) { return clip.visible && clip.alpha() > 0; }

void collectThings(Clip& parent, const std::string& prefix, std::vector<Thing>& things) {
  for (const auto& child : parent.children()) {
    if (!seen(*child)) continue;
    // An unnamed clip adds nothing to the path: `b` inside an unnamed clip inside `a` is listed as
    // `a.b`.
    const bool named = !child->name().empty();
    if (named) things.push_back({prefix + child->name(), child.get()});
    collectThings(*child, named ? prefix + child->name() + "." : prefix, things);
  }
}

// The clip passed in is not itself tested for being seen; only its children are.
void collectTexts(const Clip& clip, bool partsOnly, std::vector<const Clip*>& texts) {
  if (clip.symbol().text) texts.push_back(&clip);
  for (const auto& child : clip.children()) {
    if (seen(*child) && (child->isPart() || !partsOnly)) collectTexts(*child, partsOnly, texts);
  }
}

/// Shares of a thing's width and height, counted from its middle, nearest first.
const std::vector<Point>& grid() {
  static const std::vector<Point> kGrid = [] {
    std::vector<Point> points;
    for (int row = -kGridSteps; row <= kGridSteps; ++row) {
      for (int column = -kGridSteps; column <= kGridSteps; ++column) {
        // The outermost step gives 12 * 0.5 / 12.5 = 0.48, just short of the edge at 0.5.
        points.push_back(Point{1.0 * column, 1.0 * row} * (0.5 / (kGridSteps + 0.5)));
      }
    }
    std::ranges::stable_sort(points, {}, [](Point p) { return std::hypot(p.x, p.y); });
    return points;
  }();
  return kGrid;
}

bool takesTouches(const Clip& clip) {
  for (const Clip* outer = &clip; outer; outer = outer->parent()) {
    if (outer->locked() || outer->touchMode == runtime::TouchMode::kNone) return false;
    // A clip set to kSelf can still be touched itself, but it keeps touches from everything inside
    // it.
    if (outer != &clip && outer->touchMode == runtime::TouchMode::kSelf) return false;
  }
  return true;
}

}  // namespace

bool Thing::isCalled(std::string_view name) const {
  // `b.c` matches `a.b.c` but not `a.bb.c`. The sizes are compared first because equal sizes would
  // make the index wrap below zero.
  return path.ends_with(name) &&
         (path.size() == name.size() || path[path.size() - name.size() - 1] == '.');
}

std::optional<Point> Thing::touch() const {
  const platform::Rect bounds = clip->stageBounds().intersected(platform::kStage);
  if (bounds.empty() || !takesTouches(*clip)) return std::nullopt;
  for (const Point share : grid()) {
    const Point exact = bounds.centre() + Point{share.x * bounds.width, share.y * bounds.height};
    // Rounding comes before the hit test, so the point returned is exactly the one tested.
    const Point point{std::round(exact.x), std::round(exact.y)};
    const Clip* hit = runtime::hitTest(clip->stage().root(), point);
    if (hit && clip->contains(*hit)) return point;
  }
  return std::nullopt;
}

std::vector<const Clip*> Thing::texts() const {
  std::vector<const Clip*> found;
  collectTexts(*clip, true, found);
  return found;
}

std::string Thing::text() const {
  std::string joined;
  for (const Clip* one : texts()) joined += (joined.empty() ? "" : "\n") + one->text();
  return joined;
}

std::vector<Thing> thingsOn(runtime::Stage& stage) {
  std::vector<Thing> things;
  collectThings(stage.root(), "", things);
  return things;
}

std::vector<const Clip*> textsOn(runtime::Stage& stage) {
  std::vector<const Clip*> texts;
  collectTexts(stage.root(), false, texts);
  return texts;
}

}  // namespace driver
