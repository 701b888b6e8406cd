// Puzzle 7: the player picks pairs of tokens, and each pair turns a wheel that holds both.
#pragma once

#include <optional>

#include "puzzles/puzzle.h"

namespace puzzles {

class PairWheelPuzzle : public Puzzle {
 public:
  PairWheelPuzzle();

 private:
  void start() override;
  bool isSolved() const override;
  /// A tap on a token.
  void ClickCheckFun(int token);
  /// The match test.
  void funROtate(int first, int second);
  /// The turn that follows it.
  void rotateFunv(const Cycle& wheel);

  Clip& indicator(int token) const { return place(token)["s1"]; }

  std::optional<int> firstPick_;
};

}  // namespace puzzles
