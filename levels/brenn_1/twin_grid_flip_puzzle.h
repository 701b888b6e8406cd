// The observatory's cabinet: turn one door's moons into suns, and the other's suns into moons.
#pragma once

#include "engine/level_puzzle.h"
#include "levels/brenn_1/twin_grid.h"

namespace levels::brenn_1 {

/// The clip `Symbol3copy8_223`, around the board `dfbcopy3_224`, whose frames after the first are
/// the finish.
class TwinGridFlipPuzzle : public engine::LevelPuzzle {
 public:
  void playSolvedRun() override;

 private:
  void onAdded() override;
  void onBoardFrame(int frame);
  Clip& board() const { return (*this)["puzz1"]; }
  Clip& tile(int number) const;
  void showTiles();

  /// Lays out the start and wires the tiles.
  void c51fun();
  /// A press on a tile.
  void c51Listen(int number);
  /// Flips a tile with its neighbours.
  void c51check(int number);
  /// Wins once both grids stand at the goal.
  void c51ans();
  void startglow(int number);
  void stopglow();
  void resetfun();

  TwinGrid grid_;
};

}  // namespace levels::brenn_1
