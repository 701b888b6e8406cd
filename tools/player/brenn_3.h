// How the hollow tree is played.
#pragma once

#include <string>
#include <vector>

#include "tools/player/walkthrough.h"

namespace player::brenn_3 {

/// One of the two boards. Its places count from 1.
struct Board {
  std::string tilePrefix;
  std::vector<int> start;
  std::vector<int> goal;
  /// Long enough for a swap to end and for the next tap to count.
  runtime::Duration swapTime;

  std::string tile(int place) const { return tilePrefix + std::to_string(place); }
  std::vector<int> pictures(LevelPlayer& player) const;
  /// No time passes afterwards.
  void beginSwap(LevelPlayer& player, int a, int b) const;
  void swap(LevelPlayer& player, int a, int b) const;
  /// Makes the fewest swaps that lead to the goal; the last of them is still running afterwards.
  void solve(LevelPlayer& player) const;
};

extern const Board kOwlBox;
extern const Board kPodBox;

/// Room by room, with both puzzles solved.
Walkthrough solution();
/// Everything as late as it can be, which means walking back for it, with both puzzles skipped.
Walkthrough roundaboutSolution();

}  // namespace player::brenn_3
