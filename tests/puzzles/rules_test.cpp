// The rules of single puzzles that a solution does not pass through.
#include "tests/puzzles/collection_test.h"

namespace tests {
namespace {

using testing::UnorderedElementsAre;
using Rules = CollectionTest;

TEST_F(Rules, PocketSlideOffersOnlyTheSlidesIntoEmptyPlaces) {
  open(1);
  std::vector<std::string> arrows;
  // Arrows of different tiles share the four names, so the parent's name is put in front to tell
  // them apart.
  for (const auto& thing : player->things()) {
    for (const char* way : {"up", "right", "down", "left"}) {
      if (thing.isCalled(way)) arrows.push_back(thing.clip->parent()->name() + "." + way);
    }
  }
  EXPECT_THAT(arrows,
              UnorderedElementsAre("i3.down", "i8.right", "i10.left", "i15.up", "i18.right"));
  // No time passes between the tap and the check, so even a short lock would be noticed.
  player->tap("r2");
  EXPECT_TRUE(player->reaches("r1")) << "an empty pocket must not lock the board";
}

TEST_F(Rules, PocketSlideWaitsForEveryTileToStandUpright) {
  open(1);
  // The extra tap on r1 leaves place 24 with the right frame, 24, but turned by 90 degrees. So the
  // puzzle must still be open after five seconds.
  play("r1 " + puzzleSolution(1).taps, 500ms);
  player->wait(5s);
  ASSERT_TRUE(isOpen());
  EXPECT_EQ(frames("imc4.i", 24).back(), 24);
  EXPECT_EQ(clip("i24.mc").pose.rotation, 90);
}

TEST_F(Rules, EachRimShiftArrowIsUndoneByTheOneAcrossTheBoard) {
  open(6);
  play("n1 n2 n13 n13 n4", 500ms);  // Brings pictures into both rims.
  player->wait(500ms);
  const auto before = frames("i", 24);
  // The numbers of a pair add up to 15 for arrows 1 to 4 and to 25 for arrows 5 to 10, and each of
  // the twenty arrows occurs once.
  const std::vector<std::pair<int, int>> pairs{{1, 14}, {2, 13}, {3, 12}, {4, 11}, {5, 20},
                                               {6, 19}, {7, 18}, {8, 17}, {9, 16}, {10, 15}};
  for (const auto& [there, back] : pairs) {
    for (const int arrow : {there, back}) {
      player->tap("n" + std::to_string(arrow));
      player->wait(500ms);
      // The board must differ after the first arrow and match after the second, so an arrow that
      // does nothing fails too. That needs the differing pictures that were brought into the rims
      // above.
      EXPECT_EQ(frames("i", 24) == before, arrow == back) << arrow;
    }
  }
}

TEST_F(Rules, APegMovesOnlyOverAPegIntoAHole) {
  open(4);
  play("i4 i2", 0ms);
  player->wait(600ms);
  const auto before = frames("i", 35);
  // Over a hole, over no cell, too near, askew; and picks that are dropped.
  for (const char* presses :
       {"i2 i4", "i10 i8", "i2 i1", "i10 i22", "i17 i18 i4", "i18 i18 i4", "i18 i9 i4"}) {
    // None of these may change the board, so they run one after another without a reset.
    play(presses, 0ms);
    player->wait(1s);
    EXPECT_EQ(frames("i", 35), before) << presses;
  }
  player->tap("i18");
  EXPECT_TRUE(clip("i18").glow);
  // The first reset must drop the glowing pick. The second falls between the two taps of a jump
  // that is legal on a fresh board, so if i4 stayed picked, the tap on i2 would jump over i3 and
  // change its frame.
  play("reset_btn i4 reset_btn i2", 0ms);
  EXPECT_FALSE(clip("i18").glow);
  EXPECT_EQ(clip("i3").frame(), 2);
}

TEST_F(Rules, LinkLampsHasASecondSolutionAndTakesNoTapsOnceSolved) {
  open(5);
  play("b7 b7", 0ms);
  EXPECT_EQ(clip("b2").frame(), 2);
  // These taps finish the solution with no time passing, so b1 is tapped while the solved board is
  // still there to compare. It closes within the next 300ms.
  play("b3 b4 b6 b9 b11 b12", 0ms);
  const auto solved = frames("n", 19);
  player->tap("b1");
  EXPECT_EQ(frames("n", 19), solved);
  player->wait(300ms);
  EXPECT_FALSE(isOpen());
}

TEST_F(Rules, APairTurnsTheFirstWheelThatHoldsBothTokens) {
  // Each list gives the frames of n1 to n12 after the turn. It holds six frames twice each, so a
  // token that is lost or copied shows up.
  const std::vector<std::pair<std::string, std::vector<int>>> cases{
      {"n2 n3", {4, 1, 12, 12, 5, 5, 4, 3, 3, 2, 2, 1}},
      {"n7 n7 n8", {1, 6, 6, 5, 5, 4, 1, 4, 3, 3, 2, 2}},
      {"n6 n7", {1, 6, 6, 5, 5, 1, 10, 3, 3, 2, 2, 10}},
      {"n1 n12", {4, 7, 6, 6, 5, 5, 3, 3, 2, 2, 7, 4}},
  };
  open(7);
  for (const auto& [taps, expected] : cases) {
    play("reset7 " + taps, 0ms);
    player->wait(1s);
    EXPECT_EQ(frames("n", 12), expected) << taps;
  }
  // This builds on the last case above, which leaves frame 7 on both n2 and n11. It must stay the
  // last one, and no reset may come in between.
  play("n2 n11", 0ms);  // The pair that is matched already.
  player->wait(1s);
  EXPECT_THAT(frames("n", 12), testing::Contains(7).Times(2));
}

TEST_F(Rules, GraphSlideMovesAndLightsOnlyATileBesideTheEmptyPlace) {
  open(9);
  const auto start = frames("m", 16);
  // The tap on m12 below fills m16, so that is the empty place here. Even m15, its neighbour by
  // number, must not move.
  play("m11 m15 m8 m16", 500ms);
  EXPECT_EQ(frames("m", 16), start);
  EXPECT_FALSE(clip("m11").glow);
  player->tap("m12");
  EXPECT_TRUE(clip("m12").glow);
  player->wait(500ms);
  EXPECT_FALSE(clip("m12").glow);
  EXPECT_EQ(clip("m16").frame(), 13);
}

}  // namespace
}  // namespace tests
