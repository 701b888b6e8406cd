// The solution of each level that ships with the game.
#pragma once

#include "tools/player/walkthrough.h"

namespace player {

inline constexpr int kBuiltInLevels = 3;

Walkthrough solutionOf(int level);

}  // namespace player
