// Which clip a touch lands on.
#pragma once

#include "runtime/clip.h"

namespace runtime {

/// The innermost clip under a point of the stage that takes touches. Null where there is none, or
/// where a locked clip swallows the touch.
Clip* hitTest(Clip& root, Point point);

}  // namespace runtime
