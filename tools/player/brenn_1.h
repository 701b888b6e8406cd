// How the astronomer's house is solved.
#pragma once

#include <initializer_list>

#include "tools/player/walkthrough.h"

namespace player::brenn_1 {

/// Each of these starts from a board as it is first shown.
void lightLamps(LevelPlayer& player);
void setRotors(LevelPlayer& player);
void flipTiles(LevelPlayer& player);
void pressTiles(LevelPlayer& player, std::initializer_list<int> tiles);

Walkthrough openDoor();
Walkthrough collectEyes();
/// The whole level, with both puzzles solved.
Walkthrough solution();
/// The whole level, with both puzzles skipped. The sockets get their items in the opposite order,
/// and all that lies about is gathered first, so that the inventory has to scroll.
Walkthrough otherWayRound();

}  // namespace player::brenn_1
