// The solution of each level that ships with the game.
#pragma once

#include "tests/level_player/walkthrough.h"

namespace tests {

inline constexpr int kBuiltInLevels = 3;

Walkthrough solutionOf(int level);

}  // namespace tests
