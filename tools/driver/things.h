// What a player can see and reach on the stage.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/stage.h"

namespace driver {

using platform::Point;

/// A visible instance that has a name. It is valid until the next event.
struct Thing {
  std::string path;  ///< The names of its named ancestors and its own, joined by dots.
  runtime::Clip* clip = nullptr;

  /// Whether the path ends in these whole names.
  bool isCalled(std::string_view name) const;
  /// A point, as near its middle as possible, where a press would land on it or on something inside
  /// it. None where it is covered, clipped or locked.
  std::optional<Point> touch() const;
  /// Its own text and those of its unnamed parts.
  std::vector<const runtime::Clip*> texts() const;
  /// The same, joined by line breaks.
  std::string text() const;
};

std::vector<Thing> thingsOn(runtime::Stage& stage);
/// Every visible text, named or not.
std::vector<const runtime::Clip*> textsOn(runtime::Stage& stage);

}  // namespace driver
