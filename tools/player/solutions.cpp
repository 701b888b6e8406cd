/*
 * Picks a level's walkthrough by its number, counted from 1.
 */
#include "tools/player/solutions.h"

#include <array>

#include "tools/player/brenn_1.h"
#include "tools/player/brenn_2.h"
#include "tools/player/brenn_3.h"

namespace player {

Walkthrough solutionOf(int level) {
  constexpr std::array kSolutions{brenn_1::solution, brenn_2::solution, brenn_3::solution};
  // Level 0 or 4 throws std::out_of_range.
  return kSolutions.at(level - 1)();
}

}  // namespace player
