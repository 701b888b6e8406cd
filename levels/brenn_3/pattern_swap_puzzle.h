// The owl box: sixteen tiles, swapped in pairs until the picture is whole. Each swap costs a move.
#pragma once

#include <optional>
#include <vector>

#include "engine/level_puzzle.h"
#include "levels/brenn_3/move_budget.h"
#include "levels/brenn_3/owl_pattern.h"

namespace levels::brenn_3 {

/// Its art holds `resetbtn` and the board `puzz1`, whose frame 1 has the tiles `n1` to `n16`.
/// Unlike a SwapPuzzle's, a choice cannot be taken back, and a swap that is still running when the
/// view is left is dropped uncounted.
class PatternSwapPuzzle : public engine::LevelPuzzle {
 public:
  void playSolvedRun() override;

 private:
  void onAdded() override;
  void reset();
  void select(int cell);
  void land(int a, int b);
  void showTiles();
  engine::Clip& tile(int cell) const;
  engine::Clip& board() const { return (*this)["puzz1"]; }
  MoveBudget moves() const { return MoveBudget(ancestor<engine::GameMc>()); }

  OwlPattern pattern_;
  /// Where each tile rests.
  std::vector<runtime::Point> homes_;
  std::optional<int> selected_;
  /// The end of the running swap, or of the wait after the win.
  runtime::Timer next_;
};

}  // namespace levels::brenn_3
