#include <gmock/gmock.h>

#include "tests/random_player/random_player.h"

namespace tests::random_player {
namespace {

class ShortRun : public testing::TestWithParam<int> {};

TEST_P(ShortRun, FindsNothing) {
  Tally tally;
  playAtRandom(GetParam(), 5000, tally);
  // A player who got nowhere would find nothing either.
  EXPECT_LT(tally.coverage.missing(kCompletion).size(), 3) << tally.coverage.summary();
}

INSTANTIATE_TEST_SUITE_P(RandomPlayer, ShortRun, testing::Range(1, 6));

}  // namespace
}  // namespace tests::random_player
