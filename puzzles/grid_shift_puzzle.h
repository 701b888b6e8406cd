// Puzzle 10: the columns and the bottom row of a picture shift at once, wrapping around.
#pragma once

#include "puzzles/puzzle.h"

namespace puzzles {

// Each pair of controls shares one line of places, and a shift relabels the line and checks for
// the win in the same call, without a timed move. Places count row by row, four to a row.
class GridShiftPuzzle : public Puzzle {
 public:
  GridShiftPuzzle()
      : Puzzle({.start = stararr, .target = inOrder(rowcount * columncount), .winDelay = 300ms}) {}

 private:
  void start() override {
    for (int column = 1; column <= columncount; ++column) {
      // Column 2, for example, gets the places 2, 6 and 10.
      wireLine(numbered("down", column), numbered("up", column),
               {column, column + columncount, column + 2 * columncount});
    }
    wireLine((*this)["right"], (*this)["left"], {9, 10, 11, 12});
  }

  void onSolved() override { enablefalse(); }

  void wireLine(Clip& forwards, Clip& backwards, const Cycle& line) {
    control(forwards, On::kClick, [this, line] { shift(line); });
    // The same line reversed, such as {10, 6, 2} for {2, 6, 10}, so shift() serves both
    // directions.
    control(backwards, On::kClick, [this, line] { shift({line.rbegin(), line.rend()}); });
  }

  void shift(const Cycle& line) {
    relabel(line);
    checkWin();
  }

  static constexpr int rowcount = 3;
  static constexpr int columncount = 4;
  static inline const Frames stararr{7, 12, 9, 3, 6, 4, 5, 8, 2, 10, 1, 11};
};

}  // namespace puzzles
