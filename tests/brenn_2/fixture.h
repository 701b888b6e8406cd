// What level 2's tests start from.
#pragma once

#include <gmock/gmock.h>

#include "tools/player/brenn_2.h"

namespace tests::brenn_2 {

using namespace player;
using namespace player::brenn_2;

/// A new game, in the gate hall.
class Barrow : public testing::Test {
 protected:
  Barrow() { player.startPlaying(); }

  LevelPlayer player{2};
};

}  // namespace tests::brenn_2
