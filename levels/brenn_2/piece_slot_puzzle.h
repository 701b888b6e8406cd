// The sanctum's relief: nine shards, each dragged into its own slot. It gives the skull.
#pragma once

#include <bitset>
#include <optional>

#include "engine/level_puzzle.h"

namespace levels::brenn_2 {

/// Frame 1 of its board holds, for each k, the piece `r<k>`, its slot `q<k>` and its mark `w<k>`.
class PieceSlotPuzzle : public engine::LevelPuzzle {
 public:
  void playSolvedRun() override;

 private:
  static constexpr int kPieces = 9;

  void onAdded() override;
  void startPlay();
  void reset();
  void grab(int index);
  void drop();
  void sendHome();
  void testWin();
  void endPlay();

  engine::Clip& board() const { return (*this)["puzz63"]; }
  engine::Clip& part(char letter, int index) const;
  engine::Clip& piece(int index) const { return part('r', index); }
  engine::Clip& slot(int index) const { return part('q', index); }
  runtime::Point mark(int index) const { return piece(index).positionOf(part('w', index)); }
  /// Piece k's box on the stage as it would be at its rack size, where the piece now is.
  runtime::Rect rackBox(int index) const;

  std::bitset<kPieces> filled_;
  std::optional<int> grabbed_;
  bool inPlay_ = false;
  runtime::Timer solvedRun_;
};

}  // namespace levels::brenn_2
