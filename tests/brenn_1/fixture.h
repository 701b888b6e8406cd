// What level 1's tests start from.
#pragma once

#include <gmock/gmock.h>

#include "tools/player/brenn_1.h"

namespace tests::brenn_1 {

using namespace player;
using namespace player::brenn_1;

/// A new game, in the study.
class House : public testing::Test {
 protected:
  House() { player.startPlaying(); }

  LevelPlayer player{1};
};

}  // namespace tests::brenn_1
