// The two cabinets, worked by touch.
#include "tests/brenn_1/fixture.h"

namespace tests::brenn_1 {
namespace {

using namespace std::chrono_literals;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

class Cabinets : public House {
 protected:
  // The cabinets lie outside the study. House's constructor has run by now, so the game is under
  // way and the door can be opened.
  Cabinets() { play(player, openDoor()); }

  /// The frames of the six knobs ("n"), lamps ("l") or rotors ("r").
  std::vector<int> six(const std::string& letter) {
    std::vector<int> frames;
    for (int number = 1; number <= 6; ++number) {
      frames.push_back(player.frameOf(letter + std::to_string(number)));
    }
    return frames;
  }

  /// The tiles that are not as they start.
  std::vector<int> flipped() {
    std::vector<int> tiles;
    for (int tile = 1; tile <= 30; ++tile) {
      // Tiles 1 to 15 start at frame 2 and the rest at frame 1, so frame 1 counts as flipped for
      // tile 3 but not for tile 20.
      if (player.frameOf("puzz1.i" + std::to_string(tile)) != (tile <= 15 ? 2 : 1))
        tiles.push_back(tile);
    }
    return tiles;
  }
};

TEST_F(Cabinets, OnlyTheSelectedKnobTurnsAndItsLampFollowsIt) {
  player.goTo("zoom55");
  // No knob is selected yet, so this press must change nothing, and the frames are those of the
  // start.
  player->tap("b");
  EXPECT_THAT(six("n"), ElementsAre(4, 3, 2, 5, 3, 2));

  player->tap("n1");
  player->tap("n4");
  EXPECT_FALSE(player->thing("n1").clip->glow);
  EXPECT_TRUE(player->thing("n4").clip->glow);
  // Knob 4 goes from frame 5 round to 1, which lights its lamp; the next press turns it on and
  // puts the lamp out.
  player->tap("b");
  EXPECT_THAT(six("n"), ElementsAre(4, 3, 2, 1, 3, 2));
  EXPECT_THAT(six("l"), ElementsAre(1, 1, 1, 2, 1, 1));
  player->tap("b");
  EXPECT_THAT(six("l"), Each(1));

  player->tap("reset_btn");
  // The reset drops the selection as well as the turns, so this press again moves nothing.
  player->tap("b");
  EXPECT_THAT(six("n"), ElementsAre(4, 3, 2, 5, 3, 2));
  EXPECT_FALSE(player->thing("n4").clip->glow);
}

TEST_F(Cabinets, RotorsResetOnTheirOwnButLeavingStartsAgainAtTheKnobs) {
  player.goTo("zoom55");
  lightLamps(player);
  player->tap("r6");
  player->tap("r6");
  EXPECT_THAT(six("r"), ElementsAre(3, 4, 5, 5, 4, 1));
  player->tap("reset_btn1");
  EXPECT_THAT(six("r"), ElementsAre(3, 4, 5, 5, 4, 6));

  player.goTo("main2");
  player.goTo("zoom55");
  // Leaving has put out the lamps, so they must be lit again before the rotors can be set.
  lightLamps(player);
  setRotors(player);
  // The win is recorded at once, while the view changes only within the next 250 ms.
  EXPECT_TRUE(player.hasDone("num5_Corrected"));
  EXPECT_EQ(player.view(), "zoom55");
  player->wait(250ms);
  EXPECT_EQ(player.view(), "zoom24");
}

TEST_F(Cabinets, ATileFlipsItsNeighboursInItsOwnGridOnly) {
  // Each grid is three tiles wide and five high. Tile 5 flips itself and 2, 4, 6 and 8. Tile 6
  // ends its row, so 7 stays as it is, and 15 ends the first grid, so 16 does too.
  const std::pair<int, std::vector<int>> cases[] = {
      {1, {1, 2, 4}},     {5, {2, 4, 5, 6, 8}},   {6, {3, 5, 6, 9}},  {15, {12, 14, 15}},
      {16, {16, 17, 19}}, {19, {16, 19, 20, 22}}, {28, {25, 28, 29}},
  };
  player.goTo("zoom54");
  for (const auto& [tile, expected] : cases) {
    pressTiles(player, {tile});
    EXPECT_EQ(flipped(), expected) << "tile " << tile;
    // A second press undoes the first, so each case starts from the same board.
    pressTiles(player, {tile});
    EXPECT_THAT(flipped(), IsEmpty()) << "tile " << tile;
  }
}

TEST_F(Cabinets, BothGridsMustTurnAndTheWinLocksUntilTheDoorsAreOpen) {
  player.goTo("zoom54");
  // These presses turn the whole first grid and leave the second alone. Tile 1, for example, is
  // flipped by 1, 2 and 4, and three flips leave it turned.
  pressTiles(player, {1, 2, 4, 5, 12, 13});
  EXPECT_EQ(flipped().size(), 15);
  EXPECT_FALSE(player.hasDone("num4_Corrected"));
  player->tap("reset_btn");
  EXPECT_THAT(flipped(), IsEmpty());

  flipTiles(player);
  EXPECT_FALSE(player->reaches("downbtn"));
  player.calm();
  EXPECT_EQ(player.view(), "zoom5");

  // The cabinet holds two items. It stays within reach of the room after the first is taken and
  // disappears with the second.
  play(player, {take("zoom5", 4)});
  player.goTo("main4");
  EXPECT_TRUE(player->reaches("zoom5"));
  play(player, {take("zoom5", 5, "pt11")});
  player.goTo("main4");
  EXPECT_FALSE(player->shows("zoom5"));
}

TEST_F(Cabinets, AGameKilledAsABoardIsWonResumesAtItsReward) {
  player.goTo("zoom54");
  flipTiles(player);
  // Killed before the delay after the win is over, so the reward's view must follow from what was
  // already saved.
  player.interrupt();
  EXPECT_EQ(player.view(), "zoom5");

  player.goTo("zoom55");
  lightLamps(player);
  setRotors(player);
  player.interrupt();
  EXPECT_EQ(player.view(), "zoom24");
}

TEST_F(Cabinets, EachHasItsOwnWalkthroughPageAndANoToSkippingChangesNothing) {
  player.settings.servers.walkthrough = "https://help.example";
  // Comes after the address is set, so that the game that resumes has started with it.
  player.interrupt();
  player.goTo("zoom55");
  player->tap("video");
  player.goTo("zoom54");
  player->tap("video1");
  EXPECT_THAT(player.openedUrls(), ElementsAre("https://help.example/pellmark/game/vk-l1p1",
                                               "https://help.example/pellmark/game/vk-l1p2"));
  // Leaves three tiles flipped, so that a refusal that reset the board would show.
  pressTiles(player, {1});
  player->tap("skip1");
  // While the question is open, the buttons beneath it are out of reach; btn2 answers no.
  EXPECT_FALSE(player->reaches("downbtn") || player->reaches("skip1"));
  player->tap("btn2");
  EXPECT_THAT(flipped(), ElementsAre(1, 2, 4));
  EXPECT_FALSE(player.hasDone("num4_Corrected"));
}

}  // namespace
}  // namespace tests::brenn_1
