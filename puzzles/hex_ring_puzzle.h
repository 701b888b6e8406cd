// Puzzle 8: a tap on an inner cell turns the six cells around it.
#pragma once

#include "puzzles/cycle_puzzle.h"

namespace puzzles {

// Supplies only tables; the base class wires the controls and turns the cycles. The 19 places
// count row by row in rows of 3, 4, 5, 4 and 3. Each cycle runs clockwise from the upper left:
// around place 5 that is 1, 2, 6, 10, 9, 4.
class HexRingPuzzle : public CyclePuzzle {
 public:
  HexRingPuzzle() : CyclePuzzle({.start = array57, .target = kTarget}, On::kClick, rCarrWheel) {}

 private:
  // clang-format off
  static inline const Frames array57{   3, 1, 3,
                                       2, 3, 1, 3,
                                     2, 3, 1, 3, 2,
                                       3, 1, 3, 2,
                                        3, 1, 2};
  // Holds nine 3s, five 1s and five 2s, just as the start does. Turns only move pieces about, so
  // differing counts could never be solved.
  static inline const Frames kTarget{   3, 3, 3,
                                       1, 1, 2, 2,
                                     1, 3, 3, 3, 2,
                                       1, 1, 2, 2,
                                        3, 3, 3};
  // clang-format on
  static inline const std::vector<Turn> rCarrWheel{
      {"i5", {1, 2, 6, 10, 9, 4}},       {"i6", {2, 3, 7, 11, 10, 5}},
      {"i9", {4, 5, 10, 14, 13, 8}},     {"i10", {5, 6, 11, 15, 14, 9}},
      {"i11", {6, 7, 12, 16, 15, 10}},   {"i14", {9, 10, 15, 18, 17, 13}},
      {"i15", {10, 11, 16, 19, 18, 14}},
  };
};

}  // namespace puzzles
