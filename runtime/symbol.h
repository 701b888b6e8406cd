// What a package says about its clips: timelines, placed instances, pictures and texts.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "runtime/easing.h"

namespace runtime {

using platform::Matrix;
using platform::Point;
using platform::Rect;

/// Pictures and texts are rasterised at this many pixels to the stage unit.
inline constexpr double kPixelsPerUnit = 2;

struct Picture {
  /// The side of one cell of `mask`, in units.
  static constexpr double kMaskCell = 3;

  std::string file;
  Rect bounds;
  bool opaque = false;
  /// Where it can be touched: alternating runs of clear and solid cells, row by row.
  std::vector<int> mask;

  bool solidAt(Point point) const;
};

/// An invisible touch area: a polygon.
struct Area {
  std::vector<Point> corners;

  bool contains(Point point) const;
  Rect bounds() const;
};

struct Text {
  enum class Kind { kTranslated, kFixed, kField, kInput };
  enum class Align { kCentre, kStart, kEnd };

  Kind kind = Kind::kFixed;
  /// One for each language when translated, else one.
  std::vector<std::string> contents;
  /// A BCP 47 tag that overrides the current language's choice of glyphs.
  std::string languageTag;
  Rect box;
  Align align = Align::kCentre;
  std::string family;
  double size = 16;
  bool bold = false;
  bool italic = false;
  std::uint32_t colour = 0;
  std::uint32_t outlineColour = 0;
  double outlineWidth = 0;
};

/// Where a clip stands and how it looks, relative to its parent.
struct Pose {
  Point position;
  double rotation = 0;  ///< Degrees, clockwise.
  double scaleX = 1;
  double scaleY = 1;
  double alpha = 1;

  static Pose between(const Pose& from, const Pose& to, double share);
};

struct Keyframe {
  int frame = 1;
  Pose pose;
  Ease ease = Ease::kSmooth;  ///< Of the way into this key.
};

struct FrameRange {
  int first = 1;
  int last = 1;
};

/// An instance that a timeline places.
struct Placement {
  int symbol = 0;  ///< Always lower than the number of the placing symbol, so there are no cycles.
  std::string name;
  Point position;
  std::vector<FrameRange> frames;  ///< Empty: all of them.
  std::vector<Keyframe> keys;

  bool presentOn(int frame) const;
  Pose poseOn(int frame) const;
};

enum class TouchMode {
  kNormal,
  kNone,      ///< Touches pass through it and its children.
  kSelf,      ///< It takes its children's touches itself.
  kChildren,  ///< Only its named children take touches.
};

enum class Playback { kStopped, kOnce, kLoop };

struct Symbol {
  std::string className;
  /// 0: it has no timeline of its own, and its placements follow the one around it.
  int frames = 0;
  std::map<std::string, int, std::less<>> labels;
  /// A `LocalizedTextClip`: its frames are the languages, labelled with their keys.
  bool localized = false;
  Playback playback = Playback::kStopped;
  TouchMode touch = TouchMode::kNormal;
  bool button = false;
  bool hidden = false;
  std::optional<Rect> window;
  // Drawn in this order.
  std::vector<Picture> pictures;
  std::optional<Text> text;
  std::vector<Placement> placements;
  std::vector<Area> areas;

  /// 0 when there is no such label.
  int frameOf(std::string_view label) const;
};

/// All symbols of one package.
struct Library {
  std::vector<Symbol> symbols;
  std::map<std::string, int, std::less<>> exports;
  std::string root;

  const Symbol* exported(std::string_view name) const;
  /// The first instance of that name, looking through unnamed groups; with a `frame`, only among
  /// those present on it.
  const Symbol* instance(const Symbol& parent, std::string_view name, int frame = 0) const;
};

}  // namespace runtime
