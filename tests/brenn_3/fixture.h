// What level 3's tests start from.
#pragma once

#include <gmock/gmock.h>

#include "tools/player/brenn_3.h"

namespace tests::brenn_3 {

using namespace player;
using namespace player::brenn_3;

class HollowTree : public testing::Test {
 protected:
  /// Plays the solution until the move with this description is the next.
  void playUpTo(const std::string& description) {
    if (player.view().empty()) player.startPlaying();
    play(player, upTo(solution(), description));
  }

  LevelPlayer player{3};
};

}  // namespace tests::brenn_3
