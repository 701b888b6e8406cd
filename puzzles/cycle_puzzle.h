// A puzzle that is nothing but tables: each of its controls turns one cycle of places.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "puzzles/puzzle.h"

namespace puzzles {

class CyclePuzzle : public Puzzle {
 protected:
  struct Turn {
    std::string_view control;
    Cycle cycle;
    /// The markers that the last place's piece passes on its way to the first place.
    std::vector<std::string_view> waypoints;
  };

  CyclePuzzle(Board board, On event, std::vector<Turn> turns)
      : Puzzle(std::move(board)), event_(event), turns_(std::move(turns)) {}

  void start() override;

 private:
  void rotateFun(const Turn& wanted);

  const On event_;
  const std::vector<Turn> turns_;
};

}  // namespace puzzles
