/*
 * Counts swaps down in the level's state, shows the count, and asks the shell for a refill once
 * none is left.
 */
#include "levels/brenn_3/move_budget.h"

#include <string>

namespace levels::brenn_3 {

void MoveBudget::show() const {
  if (engine::Clip* count = gameMc_->find("moveBox.cValue")) {
    count->setText(std::to_string(gameMc_->level().state.moveCount));
  }
}

void MoveBudget::CheckMOVE() const {
  engine::Level& level = gameMc_->level();
  --level.state.moveCount;
  show();
  if (level.state.moveCount > 0) return;
  // The callback keeps a copy of this object because the puzzle's moves() hands out a temporary,
  // which is gone before a late answer.
  level.objCommon.moveThisPuzzle([*this](bool granted) { funMovePuzzle_1(granted); });
}

void MoveBudget::funMovePuzzle_1(bool granted) const {
  if (!gameMc_) return;
  if (granted) {
    engine::Level& level = gameMc_->level();
    level.state.moveCount = level.table.moves;
    show();
  }
  gameMc_->updatecoins();
}

}  // namespace levels::brenn_3
