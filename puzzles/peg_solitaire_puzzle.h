// Puzzle 4: pegs jump over each other, and each one jumped over is taken off, until one is left.
#pragma once

#include <optional>

#include "puzzles/puzzle.h"

namespace puzzles {

class PegSolitairePuzzle : public Puzzle {
 public:
  PegSolitairePuzzle();

 private:
  void start() override;
  bool isSolved() const override;
  void onSolved() override;
  /// A press on a cell.
  void zm13_mcFun(int cell);
  /// The jump.
  void compareFun(int from, int to);
  void m1zmResetFun();

  std::optional<int> pick_;
};

}  // namespace puzzles
