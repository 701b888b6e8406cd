// A player who does anything at any time, and checks that the game loses nothing (docs/testing.md).
#pragma once

#include <cstdint>
#include <ostream>

#include "tests/random_player/coverage.h"

namespace tests::random_player {

struct Tally {
  Coverage coverage;
  std::int64_t actions = 0;
  /// The touches and keys that they came to, with those that finished the levels afterwards.
  std::int64_t inputs = 0;
};

/// Plays on a new device, and then finishes every level that is in progress. The same seed plays
/// the same way. Throws Finding, whose text gives the seed and the last commands; all of them go to
/// `echo`, if there is one.
void playAtRandom(std::uint64_t seed, int actions, Tally& tally, std::ostream* echo = nullptr);

}  // namespace tests::random_player
