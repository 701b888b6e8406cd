// The owl box with its move budget, and the seed-pod box.
#include "tests/brenn_3/fixture.h"

namespace tests::brenn_3 {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::EndsWith;

// Tests the two box puzzles of level 3 through kOwlBox and kPodBox, which know the starting order
// and make the swaps. OwlBox seeds the coins, plays up to the owl box and opens it; its helpers
// read the tiles, the count of moves and the coin bar. The count starts at 45 and drops by one
// with each finished swap; at 0 the game offers a refill for coins or a video. The pod box has no
// such count and is tested on HollowTree directly.
class OwlBox : public HollowTree {
 protected:
  // The coins go into the save before playUpTo() starts the game, so this has to be the first
  // thing a test does.
  void open(int coins = 0) {
    save::Record keys;
    keys.set("tcoin", coins);
    player.seedSave(keys);
    playUpTo("solve zoom54");
    player.goTo("zoom54");
  }

  // Exchanges the same two tiles over and over, which uses up moves without solving anything. An
  // even number of swaps restores the order; an odd one leaves places 1 and 2 exchanged.
  void waste(int swaps) {
    while (swaps-- > 0) kOwlBox.swap(player, 1, 2);
  }

  std::vector<int> litTiles() {
    std::vector<int> lit;
    for (int place = 1; place <= 16; ++place) {
      if (player->thing(kOwlBox.tile(place)).clip->glow) lit.push_back(place);
    }
    return lit;
  }

  // Both a chosen tile and one in its place glow, so the larger scale is what tells the chosen one
  // apart.
  std::vector<int> liftedTiles() {
    std::vector<int> lifted;
    for (int place = 1; place <= 16; ++place) {
      if (player->thing(kOwlBox.tile(place)).clip->pose.scaleX > 1) lifted.push_back(place);
    }
    return lifted;
  }

  std::string movesLeft() { return player->thing("moveBox.cValue").text(); }
  std::string coinsInBar() { return player->thing("coinT.txtCoins").text(); }
  bool offersMoves() { return player->shows("mcMovePuzzle"); }

  void watchTheVideo() {
    player.waitUntil([&] { return player->shows("closeVideo"); });
    player->wait(40s);
    // The video may have closed by itself after 40 seconds, so its button is tapped only if it is
    // still there.
    if (player->shows("closeVideo")) player->tap("closeVideo");
    player->wait(100ms);
  }
};

TEST_F(OwlBox, LightsTheChosenTileAndThoseInPlace) {
  open();
  EXPECT_EQ(kOwlBox.pictures(player), kOwlBox.start);
  player->tap("n1");
  // A second tap on the chosen tile does not let go of it, unlike in the pod box.
  player->tap("n1");
  EXPECT_THAT(litTiles(), ElementsAre(1));
  EXPECT_THAT(liftedTiles(), ElementsAre(1)) << "the chosen tile is told from one in its place";
  player->tap("n16");
  // While the two tiles change places, neither the other tiles nor the reset button can be
  // touched.
  EXPECT_FALSE(player->reaches("n5"));
  EXPECT_FALSE(player->reaches("resetbtn"));
  player->wait(kOwlBox.swapTime);
  EXPECT_EQ(player.frameOf("n16"), 16);
  EXPECT_THAT(litTiles(), ElementsAre(1));
  EXPECT_THAT(liftedTiles(), ElementsAre()) << "tile 1 lit is in its place now, and lies flat";

  kOwlBox.swap(player, 1, 2);
  EXPECT_THAT(litTiles(), ElementsAre());
}

TEST_F(OwlBox, KeepsItsCountThroughAResetAndAVisitElsewhereButNotThroughALoad) {
  open();
  waste(3);
  player->tap("n7");
  player->tap("resetbtn");
  EXPECT_EQ(kOwlBox.pictures(player), kOwlBox.start);
  // Three swaps from 45 leave 42, and the reset restores the pictures but not the count.
  EXPECT_EQ(movesLeft(), "42");

  waste(1);
  kOwlBox.beginSwap(player, 3, 4);
  player->tap("downbtn");
  player->wait(2s);
  player.goTo("zoom54");
  EXPECT_EQ(kOwlBox.pictures(player), kOwlBox.start);
  // Only the finished swap counts, 42 - 1 = 41. The one broken off by leaving is neither counted
  // nor kept.
  EXPECT_EQ(movesLeft(), "41");

  player.interrupt();
  // The count is not part of the saved game, so loading starts again at 45.
  EXPECT_EQ(movesLeft(), "45");
}

TEST_F(OwlBox, StartsASecondGameWithTheMovesThatTheFirstLeft) {
  player.startPlaying();
  play(player, solution());
  player->tap("playagnbtn1");
  player.startPlaying();
  playUpTo("solve zoom54");
  player.goTo("zoom54");
  // The solution spent 15 of the 45 moves in the first game. Starting anew without a load in
  // between keeps the remaining 30.
  EXPECT_EQ(movesLeft(), "30");
}

TEST_F(OwlBox, IsSkippedInTheMiddleOfASwapWithoutCountingIt) {
  open();
  // One move is left, so the swap begun next would bring up the offer if the skip let it count.
  waste(44);
  kOwlBox.beginSwap(player, 3, 4);
  player.skipPuzzle();
  player->wait(2s);
  EXPECT_EQ(player.view(), "zoom5");
  EXPECT_FALSE(offersMoves());
  EXPECT_TRUE(player->reaches("pt1"));
}

TEST_F(OwlBox, AsksForMovesFromTheLastSwapOnAndIsRefilledForCoins) {
  open(12);
  waste(44);
  EXPECT_FALSE(offersMoves());
  waste(1);
  player->tap("mcMovePuzzle.btnClose");
  EXPECT_EQ(movesLeft(), "0");
  // Closing the offer does not stop play: the next swap is made, the count goes below zero and the
  // offer returns.
  waste(1);
  EXPECT_EQ(movesLeft(), "-1");

  player->tap("mcMovePuzzle.btnConfirm1");
  EXPECT_FALSE(offersMoves());
  // A refill sets the count to 45 and does not add to it, or -1 would have become 44. It costs 5
  // coins, 12 - 5 = 7.
  EXPECT_EQ(movesLeft(), "45");
  EXPECT_EQ(coinsInBar(), "7");
  waste(1);
  EXPECT_EQ(movesLeft(), "44");
}

TEST_F(OwlBox, IsRefilledForAVideo) {
  open(12);
  waste(45);
  player->tap("mcMovePuzzle.btnConfirm");
  watchTheVideo();
  EXPECT_FALSE(offersMoves());
  EXPECT_EQ(movesLeft(), "45");
  EXPECT_EQ(coinsInBar(), "12");
  waste(1);
  EXPECT_EQ(movesLeft(), "44");
}

TEST_F(OwlBox, IsRefilledWithCoinsEarnedOnTheWay) {
  open(0);
  waste(45);
  player->tap("mcMovePuzzle.btnConfirm1");
  EXPECT_EQ(movesLeft(), "0");
  player->tap("mcMovePuzzle.btnConfirm");
  player->tap("mcWatchVideo");
  watchTheVideo();
  EXPECT_FALSE(player->shows("mcEarnCoins"));
  // The coins earned by the video go straight into the refill, so the count is full and the bar is
  // back at 0.
  EXPECT_EQ(movesLeft(), "45");
  EXPECT_EQ(coinsInBar(), "0");
  waste(1);
  EXPECT_EQ(movesLeft(), "44");
}

TEST_F(OwlBox, OpensAlthoughTheWinningSwapWasTheLast) {
  open(5);
  // 30 wasted swaps and the 15 of the solution make 45, so the winning swap also uses the last
  // move. The box opens behind the offer, which can still be paid and then frees the reward.
  waste(30);
  kOwlBox.solve(player);
  player->wait(2s);
  EXPECT_EQ(player.view(), "zoom5");
  player->tap("mcMovePuzzle.btnConfirm1");
  EXPECT_EQ(coinsInBar(), "0");
  EXPECT_TRUE(player->reaches("pt1"));
}

TEST_F(HollowTree, ThePodBoxTakesAChoiceBackAndIsReset) {
  playUpTo("solve zoom55");
  player.goTo("zoom55");
  // Choosing the same pod twice takes the choice back and moves nothing.
  kPodBox.swap(player, 2, 2);
  EXPECT_EQ(kPodBox.pictures(player), kPodBox.start);
  kPodBox.swap(player, 1, 12);
  EXPECT_EQ(player.frameOf("puzz.i1"), 6);
  player->tap("resetbtn");
  EXPECT_EQ(kPodBox.pictures(player), kPodBox.start);
}

TEST_F(HollowTree, ThePodBoxIsWonEvenIfLeftDuringTheWinningSwap) {
  playUpTo("solve zoom55");
  player.goTo("zoom55");
  // The last swap is still running when the view is left. The win must count all the same, so the
  // room now leads to the opened box, zoom18.
  kPodBox.solve(player);
  player->tap("downbtn");
  player->wait(3s);
  EXPECT_EQ(player.view(), "main3");
  player->tap("zoom18");
  EXPECT_EQ(player.view(), "zoom18");
  EXPECT_TRUE(player->reaches("pt1"));
}

TEST_F(HollowTree, AGameKilledAsThePodBoxIsWonResumesAtItsReward) {
  playUpTo("solve zoom55");
  player.goTo("zoom55");
  kPodBox.solve(player);
  // Stops in the short time when the win is recorded but the view has not yet changed, so that the
  // interruption falls exactly between the two.
  player.waitUntil([this] { return player.hasDone("num5_Corrected"); });
  ASSERT_EQ(player.view(), "zoom55");
  player.interrupt();
  EXPECT_EQ(player.view(), "zoom18");
  player->tap("downbtn");
  EXPECT_TRUE(player->shows("puzzle2.pt4"));
}

TEST_F(HollowTree, EachPuzzleHasItsOwnWalkthroughPage) {
  player.settings.servers.walkthrough = "https://walkthrough.example";
  for (const auto& [view, button, page] :
       {std::tuple("zoom54", "video1", "/vk-l3p1"), {"zoom55", "video", "/vk-l3p2"}}) {
    playUpTo(std::string("solve ") + view);
    player.goTo(view);
    player->tap(button);
    // The list holds just the page opened in this round, so the first round's address must not
    // turn up again in the second.
    EXPECT_THAT(player.openedUrls(), ElementsAre(EndsWith(page)));
  }
}

}  // namespace
}  // namespace tests::brenn_3
