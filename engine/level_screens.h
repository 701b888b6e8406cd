// The views of a level before and after play. Each sets up the frame that has just been entered.
#pragma once

#include "engine/level.h"

namespace engine {

/// "start": Play, Load, Home and the saved-game popup.
void setUpTitle(Level& level);
/// "inst": begins a new game.
void setUpInstructions(Level& level);
/// "cong": reports the finished level to the host, shows the score and empties the record.
void setUpCompletion(Level& level, int levelNumber);

}  // namespace engine
