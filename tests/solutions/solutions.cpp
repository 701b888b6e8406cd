/*
 * Looks up a level's walkthrough by its number, counted from 1; a number outside the table throws.
 */
#include "tests/solutions/solutions.h"

#include <array>

#include "tests/solutions/brenn_1.h"
#include "tests/solutions/brenn_2.h"
#include "tests/solutions/brenn_3.h"

namespace tests {

Walkthrough solutionOf(int level) {
  constexpr std::array kSolutions{brenn_1::solution, brenn_2::solution, brenn_3::solution};
  return kSolutions.at(level - 1)();
}

}  // namespace tests
