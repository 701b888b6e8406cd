/*
 * Answers questions about a package's fixed data: whether a point touches a picture or an area,
 * how a placed instance stands on a given frame, and which symbol or frame a name leads to.
 * Nothing here changes that data. Frames count from 1, which leaves 0 free to mean an unknown
 * label in frameOf() and any frame in instance().
 */
#include "runtime/symbol.h"

#include <algorithm>
#include <cmath>

#include "platform/language.h"

namespace runtime {

bool Picture::solidAt(Point point) const {
  if (!bounds.contains(point)) return false;
  // Numbers the cells row by row, a partly covered last column included. In a picture 10 wide a
  // row has 4 cells, so a point 7 right and 4 down lies in cell 1 * 4 + 2 = 6.
  double cell = std::floor((point.y - bounds.y) / kMaskCell) * std::ceil(bounds.width / kMaskCell) +
                std::floor((point.x - bounds.x) / kMaskCell);
  bool solid = false;
  // The first run is clear. With runs of 5 and 3, cell 6 leaves 1 after the first and falls below
  // 0 in the second, so it is solid. Cells past the last run are clear.
  for (const int run : mask) {
    cell -= run;
    if (cell < 0) return solid;
    solid = !solid;
  }
  return false;
}

// Counts the edges to the right of the point; an odd number means inside. A level edge never
// crosses, so the division below cannot be by zero.
bool Area::contains(Point point) const {
  bool inside = false;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Point a = corners[i];
    const Point b = corners[(i + 1) % corners.size()];
    const bool crosses = (a.y > point.y) != (b.y > point.y);
    if (crosses && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) inside = !inside;
  }
  return inside;
}

Rect Area::bounds() const {
  // minmax must not be given an empty range.
  if (corners.empty()) return {};
  const auto [left, right] = std::ranges::minmax(corners, {}, &Point::x);
  const auto [top, bottom] = std::ranges::minmax(corners, {}, &Point::y);
  return {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

Pose Pose::between(const Pose& from, const Pose& to, double share) {
  const auto mix = [share](double a, double b) { return std::lerp(a, b, share); };
  return {{mix(from.position.x, to.position.x), mix(from.position.y, to.position.y)},
          mix(from.rotation, to.rotation),
          mix(from.scaleX, to.scaleX),
          mix(from.scaleY, to.scaleY),
          mix(from.alpha, to.alpha)};
}

bool Placement::presentOn(int frame) const {
  return frames.empty() || std::ranges::any_of(frames, [frame](const FrameRange& range) {
           return range.first <= frame && frame <= range.last;
         });
}

// Expects the keys in ascending order of frame. Before the first key and after the last, that
// key's pose holds. Between keys on 1 and 11, frame 6 gives t = 0.5, eased by the later key.
Pose Placement::poseOn(int frame) const {
  if (keys.empty()) return {};
  const auto next = std::ranges::find_if(keys, [frame](auto& key) { return key.frame > frame; });
  if (next == keys.begin()) return next->pose;
  const Keyframe& before = *std::prev(next);
  if (next == keys.end()) return before.pose;
  const double t = (1.0 * frame - before.frame) / (1.0 * next->frame - before.frame);
  return Pose::between(before.pose, next->pose, eased(next->ease, t));
}

int Symbol::frameOf(std::string_view label) const {
  if (localized) return platform::languageIndex(label);
  const auto found = labels.find(label);
  return found == labels.end() ? 0 : found->second;
}

const Symbol* Library::exported(std::string_view name) const {
  const auto found = exports.find(name);
  return found == exports.end() ? nullptr : &symbols[found->second];
}

const Symbol* Library::instance(const Symbol& parent, std::string_view name, int frame) const {
  for (const Placement& placement : parent.placements) {
    if (frame != 0 && !placement.presentOn(frame)) continue;
    const Symbol& placed = symbols[placement.symbol];
    if (placement.name == name) return &placed;
    if (!placement.name.empty()) continue;
    // A named instance that does not match is not searched. A group without frames of its own
    // follows the frame around it; one with its own timeline is searched on all its frames.
    if (const Symbol* found = instance(placed, name, placed.frames == 0 ? frame : 0)) return found;
  }
  return nullptr;
}

}  // namespace runtime
