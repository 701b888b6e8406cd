// Puzzle 3: a tapped end piece travels round its loop while the loop's other pieces move up.
#pragma once

#include "puzzles/cycle_puzzle.h"

namespace puzzles {

class TwinLoopPuzzle : public CyclePuzzle {
 public:
  TwinLoopPuzzle()
      : CyclePuzzle({.start = puz3arr1, .target = puz3ans, .winDelay = 300ms}, On::kClick,
                    CarrWheel) {}

 private:
  static inline const Frames puz3arr1{1, 2, 3, 4, 5, 6};
  static inline const Frames puz3ans{6, 5, 3, 1, 4, 2};
  static inline const std::vector<Turn> CarrWheel{
      {"i1", {5, 4, 3, 2, 1}, {"hit1", "hit2", "hit3", "hit4"}},
      {"i5", {1, 2, 3, 4, 5}, {"hit3", "hit2", "hit1", "hit5"}},
      {"i2", {6, 5, 4, 3, 2}, {"h1", "h2", "h3", "h4"}},
      {"i6", {2, 3, 4, 5, 6}, {"h3", "h2", "h1", "h5"}},
  };
};

}  // namespace puzzles
