// The bonus page: opening and closing puzzles, and the reward for a first finish.
#include "tests/puzzles/collection_test.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using BonusPage = CollectionTest;

TEST_F(BonusPage, AFirstFinishShowsTheMessageThenTheCoinsAndThenPays) {
  solve(3);
  player->wait(1499ms);
  EXPECT_TRUE(player->shows("Msg"));
  EXPECT_FALSE(player->shows("coinMc"));
  player->wait(200ms);
  EXPECT_FALSE(player->shows("Msg"));
  EXPECT_TRUE(player->shows("coinMc"));
  EXPECT_EQ(savedCoins(), kStartCoins);
  player->wait(1ms);
  EXPECT_FALSE(player->shows("coinMc"));
  EXPECT_EQ(savedCoins(), kStartCoins + 20);
}

TEST_F(BonusPage, SpeaksThePlayersLanguage) {
  player.kill();
  player.seedSave({{"languge", "german"}});
  toBonusPage();
  solve(5);
  for (const char* text : {"puzzles.txt1", "puzzles.txt2", "a10.start_mc", "Msg.txt1"}) {
    EXPECT_EQ(clip(text).label(), "german") << text;
  }
}

TEST_F(BonusPage, APressWhereTheCloseButtonLiesPutsAwayOnlyTheHint) {
  open(6);
  const auto close = player->touchPoint("btnclose");
  player->tap("hintbtn6");
  player->tap(close);
  EXPECT_FALSE(player->shows("hint6"));
  EXPECT_TRUE(isOpen());
}

TEST_F(BonusPage, ALaterFinishPaysNothingEvenAfterARestart) {
  solve(10);
  player->wait(kRewardTime);
  for (int run = 0; run < 2; ++run) {
    solve(10);
    EXPECT_FALSE(player->shows("Msg"));
    player->wait(kRewardTime);
    EXPECT_EQ(clip("puzzles.txtCoins").text(), std::to_string(kStartCoins + 20));
    EXPECT_THAT(markedAsSolved(), ElementsAre(10));
    player.restart();
    toBonusPage();
  }
}

TEST_F(BonusPage, TheRewardGoesToTheSolvedPuzzleThoughAnotherHasBeenOpened) {
  solve(5);
  player->wait(1550ms);
  open(2);
  player->wait(kRewardTime);
  EXPECT_TRUE(player->reaches("reset2"));
  EXPECT_THAT(savedAsSolved(), ElementsAre(5));
  EXPECT_THAT(markedAsSolved(), ElementsAre(5));
}

TEST_F(BonusPage, TheRewardIsPaidAfterThePlayerHasLeft) {
  solve(5);
  player->wait(1550ms);
  player->tap("puzzles.close_btn");
  player->wait(kRewardTime);
  EXPECT_EQ(player->screen(), "title1");
  EXPECT_EQ(savedCoins(), kStartCoins + 20);
  toBonusPage();
  EXPECT_THAT(markedAsSolved(), ElementsAre(5));
}

TEST_F(BonusPage, LeavingTheAppDuringTheMessagePaysAtOnceAndOnlyOnce) {
  solve(5);
  player->deactivate();
  EXPECT_THAT(savedAsSolved(), ElementsAre(5));
  player->activate();
  player->tap("continu");
  player->wait(kRewardTime);
  EXPECT_EQ(savedCoins(), kStartCoins + 20);

  solve(10);
  player->back();
  player->tap("exit_btn");
  EXPECT_THAT(savedAsSolved(), ElementsAre(5, 10));
  EXPECT_EQ(savedCoins(), kStartCoins + 40);
}

TEST_F(BonusPage, ATapDuringALoadIsIgnoredAndLeavingDropsTheLoad) {
  player->tap("puzzles.a3");
  player->tap("puzzles.a8");
  player->wait(1s);
  EXPECT_TRUE(player->reaches("reset3"));
  player->tap("btnclose");
  EXPECT_FALSE(isOpen());

  player->tap("puzzles.a3");
  player->tap("puzzles.close_btn");
  toBonusPage();
  EXPECT_FALSE(isOpen());
}

TEST_F(BonusPage, AFingerThatIsDownWhenAPuzzleEndsOpensNoOther) {
  solve(5);
  player->wait(kRewardTime);
  const auto tile = player->touchPoint("puzzles.a1");
  open(5);
  play(puzzleSolution(5).taps, 0ms);
  player->down(tile);
  player->wait(1s);
  player->up(tile);
  player->wait(1s);
  EXPECT_FALSE(isOpen());
}

TEST_F(BonusPage, AClosedOrResetPuzzleIsNeverFinished) {
  for (const char* button : {"btnclose", "reset3"}) {
    // During the last move, and during the win delay.
    for (const auto delay : {1000ms, 2100ms}) {
      SCOPED_TRACE(button + std::to_string(delay.count()));
      if (!isOpen()) open(3);
      play(puzzleSolution(3).taps, 2s);
      player->wait(delay);
      player->tap(button);
      player->wait(5s);
      EXPECT_EQ(isOpen(), button == std::string("reset3"));
      EXPECT_THAT(savedAsSolved(), IsEmpty());
    }
  }
}

}  // namespace
}  // namespace tests
