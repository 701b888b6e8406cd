/*
 * Gives a puzzle clip its way to the level, the shown view's puzzle row and the current play, all
 * through its GameMc ancestor.
 */
#include "engine/level_puzzle.h"

#include "engine/game_mc.h"
#include "engine/play.h"

namespace engine {

Level& LevelPuzzle::level() const { return ancestor<GameMc>().level(); }

const std::string& LevelPuzzle::solvedFlag() const {
  // Looked up at each call, so it follows the level's current view.
  const ViewRule* view = level().view();
  if (!view || !view->puzzle) throw runtime::PackageError("a puzzle stands on no puzzle view");
  return view->puzzle->flag;
}

void LevelPuzzle::offer(Clip& pickup, int item) const {
  offerItem(level(), ancestor<GameMc>().currentPlay().inventory(), pickup, pickup, {.item = item});
}

void LevelPuzzle::revealBar() const { ancestor<GameMc>().currentPlay().scene().revealBar(); }

}  // namespace engine
