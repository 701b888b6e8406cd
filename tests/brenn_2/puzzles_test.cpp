// The mosaic and the relief, worked by touch.
#include "tests/brenn_2/fixture.h"

namespace tests::brenn_2 {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// Works the two puzzles of level 2 by touch and reads their state back from the clips on screen.
// Mosaic tests swap neighbouring tiles in zoom54, and Relief tests drag pieces r1 to r9 onto slots
// q1 to q9 in zoom55; each fixture opens its view on top of the game that Barrow has started. This
// list is the order in which the mosaic begins, with cell 1 at index 0, and an untouched or
// restarted mosaic must match it.
const std::vector<int> kShuffled{12, 1, 16, 11, 2, 10, 13, 3, 9, 4, 14, 8, 5, 7, 15, 6};

class Mosaic : public Barrow {
 protected:
  Mosaic() { player.goTo("zoom54"); }

  bool glows(int cell) {
    return player->thing("mc17.i" + std::to_string(cell)).clip->glow.has_value();
  }
};

TEST_F(Mosaic, SwapsNeighboursWhileTheLevelWaits) {
  tapTiles(player, 1, 5);
  // The swap takes between 950 and 1020 ms. At the first check both tiles still glow and the way
  // out is locked; 70 ms later the new order stands.
  player->wait(950ms);
  EXPECT_TRUE(glows(1) && glows(5));
  EXPECT_FALSE(player->reaches("downbtn"));

  player->wait(70ms);
  std::vector<int> swapped = kShuffled;
  // Cells are counted from 1 and indices from 0, so cells 1 and 5, one above the other in rows of
  // four, are indices 0 and 4: pictures 12 and 2 change places.
  std::swap(swapped[0], swapped[4]);
  EXPECT_EQ(mosaic(player), swapped);
  // A tap straight after the swap chooses nothing; the same tap 100 ms later does.
  player->tap("mc17.i1");
  EXPECT_FALSE(glows(1));
  player->wait(100ms);
  player->tap("mc17.i1");
  EXPECT_TRUE(glows(1));
}

TEST_F(Mosaic, LetsGoOfAnyOtherPair) {
  // The same tile, a diagonal, the end of one row and the start of the next, and a distant one.
  for (const auto& [first, second] : {std::pair{6, 6}, {6, 11}, {4, 5}, {1, 3}}) {
    tapTiles(player, first, second);
    // The glow shows at once whether a swap has begun. The order alone would not, because a swap
    // takes about a second and only 120 ms pass before it is read.
    EXPECT_FALSE(glows(first) || glows(second)) << first << " and " << second;
    player->wait(120ms);
    EXPECT_EQ(mosaic(player), kShuffled);
  }
}

TEST_F(Mosaic, StartsOverOnAResetAndOnEveryVisit) {
  const Action reset = [](LevelPlayer& one) { one->tap("resetbtn"); };
  const Action comeBack = [](LevelPlayer& one) {
    one->tap("downbtn");
    EXPECT_TRUE(one->reaches("pausebut"));
    one.goTo("zoom54");
  };
  // Each round leaves one finished swap and one chosen tile behind, so starting over has to undo
  // both the order and the choice.
  for (const Action& startOver : {reset, comeBack}) {
    tapTiles(player, 1, 2);
    player->wait(1200ms);
    player->tap("mc17.i7");
    startOver(player);
    EXPECT_EQ(mosaic(player), kShuffled);
    EXPECT_FALSE(glows(7));
  }
}

TEST_F(Mosaic, LeftJustAfterTheWinLocksNothingAndKeepsItsReward) {
  sortMosaic(player);
  player->wait(1200ms);
  player->tap("downbtn");
  player->wait(2s);
  EXPECT_TRUE(player->reaches("puzz1.pt1"));

  // The solved mosaic can be visited again while its reward lies there, but without its
  // walkthrough and hint buttons. Taking the reward removes both it and the way into zoom54 from
  // the room.
  player.goTo("zoom54");
  EXPECT_TRUE(player->reaches("pausebut"));
  EXPECT_FALSE(player->shows("video1") || player->shows("mcHint_13"));
  player.tapAndWait("pt1");
  player->tap("downbtn");
  EXPECT_THAT(player.held(), ElementsAre(11));
  EXPECT_FALSE(player->shows("puzz1.pt1") || player->shows("zoom54"));
}

class Relief : public Barrow {
 protected:
  Relief() { player.goTo("zoom55"); }

  // Bounds are in stage coordinates, so their centres can be passed straight to drag(), down() and
  // move().
  platform::Rect boundsOf(const std::string& name) {
    return player->thing(name).clip->stageBounds();
  }
  std::vector<int> filled() {
    std::vector<int> slots;
    for (int slot = 1; slot <= 9; ++slot) {
      // A slot on frame 1 counts as filled; the numbers come out in ascending order.
      if (player.frameOf("q" + std::to_string(slot)) == 1) slots.push_back(slot);
    }
    return slots;
  }
};

TEST_F(Relief, APieceFillsOnlyItsOwnSlotAndSlidesBack) {
  // Piece 3, grabbed by its middle, is let go with its middle at each point. The slots touch, so
  // over the middle of a neighbour it lies clear of its own slot.
  struct Drop {
    std::string where;
    platform::Point at;
    std::vector<int> fills;
  };
  // The last drop puts the middle of piece 3 on the left edge of its slot at half height, which is
  // already enough to fill it.
  const platform::Rect own = boundsOf("q3");
  // clang-format off
  const std::vector<Drop> drops{
      {"beside it",      boundsOf("q2").centre(),  {}},
      {"below it",       boundsOf("q6").centre(),  {}},
      {"diagonal to it", boundsOf("q5").centre(),  {}},
      {"far from it",    boundsOf("q7").centre(),  {}},
      {"half over it",   {own.x, own.centre().y}, {3}},
  };
  // clang-format on
  const platform::Point mark = boundsOf("r3").centre();
  for (const Drop& drop : drops) {
    player->drag(mark, drop.at);
    player->wait(600ms);
    EXPECT_EQ(filled(), drop.fills) << "let go " << drop.where;
    // The piece is back at its starting place even after the drop that fills the slot: the slot's
    // frame shows the placing, not the piece's position.
    EXPECT_EQ(boundsOf("r3").centre(), mark) << "let go " << drop.where;
    player->tap("reset_btn");
  }
}

TEST_F(Relief, APlacedPieceChangesNothingUntilAReset) {
  const platform::Point mark = boundsOf("r3").centre();
  placePieces(player, 3, 3);
  player->wait(600ms);
  ASSERT_THAT(filled(), ElementsAre(3));
  // Piece 3 is already placed, so dragging from its old place must neither fill slot 7 nor empty
  // slot 3.
  player->drag("r3", "q7");
  EXPECT_THAT(filled(), ElementsAre(3));

  player->tap("reset_btn");
  EXPECT_THAT(filled(), IsEmpty());
  EXPECT_EQ(player.frameOf("r3"), 1);
  EXPECT_EQ(boundsOf("r3").centre(), mark);
}

TEST_F(Relief, APieceHeldWhenTheAppIsLeftGoesBackUnplaced) {
  const platform::Point mark = boundsOf("r5").centre();
  player->down(mark);
  player->move(boundsOf("q5").centre());
  // The app is left with the finger still down over the right slot, and no up() follows. Losing
  // the touch must not count as letting go there.
  player->deactivate();
  player->activate();
  player->wait(600ms);
  EXPECT_THAT(filled(), IsEmpty());
  EXPECT_EQ(boundsOf("r5").centre(), mark);
}

TEST_F(Relief, WinsOnceAndGivesOneSkullEvenAfterASkip) {
  placePieces(player, 1, 8);
  player->wait(450ms);
  placePieces(player, 9, 9);
  player.waitUntil([this] { return player->reaches("pt1"); });
  // Fifty steps of 20 ms watch a whole second. A win played a second time would leave frame 5 on
  // the way, which one check at the end could miss.
  for (int step = 0; step < 50; ++step) {
    player->wait(20ms);
    ASSERT_EQ(player.frameOf("puzz63"), 5);
  }
  player.tapAndWait("pt1");
  // Skipping a puzzle that is already won must not lay out the reward again; item 18 is held once.
  player.skipPuzzle();
  EXPECT_FALSE(player->shows("pt1"));
  EXPECT_THAT(player.held(), ElementsAre(18));
}

TEST_F(Relief, LeftJustAfterTheWinLocksNothingAndKeepsItsReward) {
  placePieces(player, 1, 9);
  player->wait(600ms);
  ASSERT_TRUE(player.hasDone("num5_Corrected"));
  player->tap("downbtn");
  player->wait(2s);
  EXPECT_TRUE(player->reaches("puzz1.pt1"));

  player.goTo("zoom55");
  EXPECT_TRUE(player->reaches("pausebut"));
  EXPECT_FALSE(player->shows("video") || player->shows("mcHint_14"));
  EXPECT_TRUE(player->reaches("pt1"));
}

TEST_F(Barrow, EachPuzzleOpensItsOwnWalkthrough) {
  player.settings.servers.walkthrough = "https://walkthrough.example";
  // Barrow's constructor has started the game before the address is set, so the game is
  // interrupted and taken up again with it.
  player.interrupt();
  player.goTo("zoom54");
  player->tap("video1");
  player.goTo("zoom55");
  player->tap("video");
  // The pages run against the order of the views here: zoom54 opens the one ending in p2, zoom55
  // the one ending in p1.
  EXPECT_THAT(player.openedUrls(), ElementsAre(EndsWith("/vk-l2p2"), EndsWith("/vk-l2p1")));
}

}  // namespace
}  // namespace tests::brenn_2
