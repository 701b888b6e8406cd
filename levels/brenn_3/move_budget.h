// The swaps that are left for the owl box: counted, shown in `moveBox`, and refilled by the shell.
#pragma once

#include "engine/game_mc.h"

namespace levels::brenn_3 {

/// The count is the level's `moveCount`, so it outlasts the puzzle and a new game. A copy of this
/// waits for the shell's answer, which may come in another view or after the level has gone.
class MoveBudget {
 public:
  explicit MoveBudget(engine::GameMc& gameMc) : gameMc_(&gameMc) {}

  /// Writes the count into the move box, if the view has one.
  void show() const;
  /// Counts a swap, and asks for more whenever none is left. A refusal does not stop the play.
  void CheckMOVE() const;

 private:
  /// The shell's answer.
  void funMovePuzzle_1(bool granted) const;

  runtime::Ref<engine::GameMc> gameMc_;
};

}  // namespace levels::brenn_3
