// Puzzle 6: arrows shift the rows and columns of a picture that stands between two blank rims.
#pragma once

#include "puzzles/cycle_puzzle.h"

namespace puzzles {

class RimShiftPuzzle : public CyclePuzzle {
 public:
  RimShiftPuzzle()
      : CyclePuzzle({.start = mc74array, .target = inOrder(kPictures), .winDelay = 300ms},
                    On::kPress, mc74arrWheel) {}

 private:
  void onSolved() override { enablefalse(); }

  static constexpr int kPictures = 16;
  // clang-format off
  /// The grid row by row, then the left rim and the right rim. Frame 17 is the blank.
  static inline const Frames mc74array{ 6,  5,  4,  3,
                                        2,  1,  7, 10,
                                       14, 12, 11, 13,
                                       15, 16,  9,  8,
                                       17, 17, 17, 17,
                                       17, 17, 17, 17};
  // clang-format on
  static inline const std::vector<Turn> mc74arrWheel{
      // Rows 1 to 4, to the left.
      {"n1", {17, 21, 4, 3, 2, 1}},
      {"n2", {18, 22, 8, 7, 6, 5}},
      {"n3", {19, 23, 12, 11, 10, 9}},
      {"n4", {20, 24, 16, 15, 14, 13}},
      // Columns from the right rim to the left rim, up.
      {"n5", {21, 24, 23, 22}},
      {"n6", {4, 16, 12, 8}},
      {"n7", {3, 15, 11, 7}},
      {"n8", {2, 14, 10, 6}},
      {"n9", {1, 13, 9, 5}},
      {"n10", {17, 20, 19, 18}},
      // Rows 4 to 1, to the right.
      {"n11", {24, 20, 13, 14, 15, 16}},
      {"n12", {23, 19, 9, 10, 11, 12}},
      {"n13", {22, 18, 5, 6, 7, 8}},
      {"n14", {21, 17, 1, 2, 3, 4}},
      // Columns from the left rim to the right rim, down.
      {"n15", {20, 17, 18, 19}},
      {"n16", {13, 1, 5, 9}},
      {"n17", {14, 2, 6, 10}},
      {"n18", {15, 3, 7, 11}},
      {"n19", {16, 4, 8, 12}},
      {"n20", {24, 21, 22, 23}},
  };
};

}  // namespace puzzles
