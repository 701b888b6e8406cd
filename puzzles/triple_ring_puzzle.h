// Puzzle 2: three interlocking rings of balls turn until each ring is of one colour.
#pragma once

#include "puzzles/cycle_puzzle.h"

namespace puzzles {

class TripleRingPuzzle : public CyclePuzzle {
 public:
  // Gives no win delay, so the default of zero applies and the book finishes the puzzle at once.
  TripleRingPuzzle()
      : CyclePuzzle({.start = puzz6array, .target = final_array}, On::kClick, puzz6arrWheel) {}

 private:
  // The base version has to be called as well, because this override takes its place.
  void start() override {
    CyclePuzzle::start();
    (*this)["btnrest"].on(On::kClick, [this] { showStartLayout(); });
  }

  // clang-format off
  static inline const Frames puzz6array{
      1, 3, 3, 1, 1, 1, 2, 2, 3, 3, 1, 1,
      2, 2, 2, 2, 2, 3, 2, 2, 2, 3, 2, 2, 2, 2, 2, 2, 2, 2,
      3, 3, 3, 2, 2, 1, 3, 1, 1, 1};
  // Rings cross at places 1 and 6 and at 18 and 22, where a ball belongs to two rings. The middle
  // ring's colour 2 wins there, so the first and third rings each end with ten balls of their own
  // colour and two of colour 2.
  static inline const Frames final_array{
      2, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1,
      2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
      3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
  // clang-format on
  static inline const std::vector<Turn> puzz6arrWheel{
      {"b1", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"b2", {1, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 6, 28, 29, 30}},
      {"b3", {18, 31, 32, 33, 34, 35, 36, 22, 37, 38, 39, 40}},
  };
};

}  // namespace puzzles
