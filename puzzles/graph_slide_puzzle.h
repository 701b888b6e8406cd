// Puzzle 9: fifteen tiles slide over a grid with one spare place below it.
#pragma once

#include "puzzles/puzzle.h"

namespace puzzles {

class GraphSlidePuzzle : public Puzzle {
 public:
  GraphSlidePuzzle();

 private:
  void start() override;
  /// A tap on a place.
  void fun2(int from);
};

}  // namespace puzzles
