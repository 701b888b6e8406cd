// The stage flattened into what has to be drawn. Two equal lists give the same picture.
#pragma once

#include <vector>

#include "runtime/clip.h"

namespace runtime {

struct DrawItem {
  enum class Kind { kPicture, kText, kTextWithCaret, kGlow };

  Kind kind = Kind::kPicture;
  std::size_t key = 0;  ///< The same for the same pixels.
  Rect bounds;          ///< What the pixels cover, before `toStage`.
  Matrix toStage;
  double alpha = 1;
  Rect clip;

  // Where the pixels come from. These are valid only until the next event.
  const Clip* source = nullptr;
  const Picture* picture = nullptr;
  /// For a glow: what glows, placed in the coordinates of `bounds`.
  std::vector<DrawItem> glowing;

  bool operator==(const DrawItem& other) const {
    return key == other.key && bounds == other.bounds && toStage == other.toStage &&
           alpha == other.alpha && clip == other.clip;
  }
};

struct DrawList {
  /// From back to front, without what lies off the stage or behind opaque pictures.
  std::vector<DrawItem> items;
  bool coversStage = false;
};

DrawList drawListOf(Stage& stage);

}  // namespace runtime
