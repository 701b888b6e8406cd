// Puzzle 1: picture tiles slide into empty places, and can be turned only in the two pockets.
#pragma once

#include "puzzles/puzzle.h"

namespace puzzles {

class PocketSlidePuzzle : public Puzzle {
 public:
  PocketSlidePuzzle();

 private:
  void start() override;
  bool isSolved() const override;
  /// Shows the arrows that lead from a tile to an empty place.
  void z2checkNav();
  /// Slides a tile.
  void z2Navfun(int from, int to);
  /// Turns the tile in a pocket.
  void rotfun(int pocket);

  bool isEmpty(int number) const;
  Clip& picture(int number) const { return place(number)["mc"]; }
};

}  // namespace puzzles
