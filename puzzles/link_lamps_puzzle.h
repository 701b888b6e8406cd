// Puzzle 5: each button switches the lamps on its links, until the lamps show a pattern.
#pragma once

#include "puzzles/puzzle.h"

namespace puzzles {

class LinkLampsPuzzle : public Puzzle {
 public:
  LinkLampsPuzzle();

 private:
  void start() override;
  void onSolved() override;
  /// A tap on a button.
  void hfun(int button);
};

}  // namespace puzzles
