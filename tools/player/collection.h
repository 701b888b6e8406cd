// A way through each puzzle of the collection.
#pragma once

#include <string>

#include "runtime/scheduler.h"

namespace player {

struct Solution {
  /// The controls to tap, separated by spaces.
  std::string taps;
  /// How long the longest tap keeps the board locked; the last tap is one of these.
  runtime::Duration moveTime;
  runtime::Duration winDelay;
};

const Solution& puzzleSolution(int puzzle);

}  // namespace player
