// How the barrow temple is solved.
#pragma once

#include "tools/player/walkthrough.h"

namespace player::brenn_2 {

/// The pictures that the mosaic's cells show, from cell 1 on.
std::vector<int> mosaic(LevelPlayer& player);
void tapTiles(LevelPlayer& player, int first, int second);
/// Stops at the second tap of the winning swap.
void sortMosaic(LevelPlayer& player);
/// Drags the relief's pieces into their slots; no time passes.
void placePieces(LevelPlayer& player, int first, int last);

/// The whole level, with both puzzles solved.
Walkthrough solution();
/// The whole level, with both puzzles skipped and their rewards taken in the rooms. All that lies
/// about is gathered first, so that the inventory has to scroll.
Walkthrough otherWayRound();

}  // namespace player::brenn_2
