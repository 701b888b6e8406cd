// The bonus page: opening and closing puzzles, and the reward for a first finish.
#include "tests/puzzles/collection_test.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using BonusPage = CollectionTest;

// Plays the bonus page through a simulated player and checks what is shown, saved and paid around
// the end of a puzzle. A first finish shows the message for 1500 ms, then the coins for 200 ms,
// and pays 20 coins at 1700 ms, which is kRewardTime. The tests interrupt that sequence, or the
// move and win delay before it, by closing, resetting, leaving the page or leaving the app. The
// reward must be paid once for each finished puzzle, whatever happens in between.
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
  // The save is read at the start, so the running game has to go before it is seeded.
  // toBonusPage() then starts it again.
  player.kill();
  // The key is spelled as the game's save has it.
  player.seedSave({{"languge", "german"}});
  toBonusPage();
  solve(5);
  for (const char* text : {"puzzles.txt1", "puzzles.txt2", "a10.start_mc", "Msg.txt1"}) {
    EXPECT_EQ(clip(text).label(), "german") << text;
  }
}

TEST_F(BonusPage, APressWhereTheCloseButtonLiesPutsAwayOnlyTheHint) {
  open(6);
  // The place is noted before the hint opens, so the later tap goes to a point on the screen and
  // not to the button by name. The hint must take that press and the puzzle stay open.
  const auto close = player->touchPoint("btnclose");
  player->tap("hintbtn6");
  player->tap(close);
  EXPECT_FALSE(player->shows("hint6"));
  EXPECT_TRUE(isOpen());
}

TEST_F(BonusPage, ALaterFinishPaysNothingEvenAfterARestart) {
  solve(10);
  player->wait(kRewardTime);
  // The first round finds the puzzle solved in the running game, the second only in the save after
  // a restart.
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
  // 50 ms into the coins, when the message is gone but nothing has been paid yet.
  player->wait(1550ms);
  open(2);
  player->wait(kRewardTime);
  // Paying the reward must not close puzzle 2, which was opened meanwhile.
  EXPECT_TRUE(player->reaches("reset2"));
  EXPECT_THAT(savedAsSolved(), ElementsAre(5));
  EXPECT_THAT(markedAsSolved(), ElementsAre(5));
}

TEST_F(BonusPage, TheRewardIsPaidAfterThePlayerHasLeft) {
  solve(5);
  player->wait(1550ms);
  player->tap("puzzles.close_btn");
  player->wait(kRewardTime);
  // The page is gone by the time the reward falls due, and the payment must not depend on it.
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
  // Long enough for the interrupted sequence to run out, which must not pay a second time.
  player->wait(kRewardTime);
  EXPECT_EQ(savedCoins(), kStartCoins + 20);

  solve(10);
  // The same rule for the other way out: the back key and the exit button, again during the
  // message. 7 coins and two rewards make 47.
  player->back();
  player->tap("exit_btn");
  EXPECT_THAT(savedAsSolved(), ElementsAre(5, 10));
  EXPECT_EQ(savedCoins(), kStartCoins + 40);
}

TEST_F(BonusPage, ATapDuringALoadIsIgnoredAndLeavingDropsTheLoad) {
  player->tap("puzzles.a3");
  // Pressed without any wait, while puzzle 3 is still loading. The load that came first must win.
  player->tap("puzzles.a8");
  player->wait(1s);
  EXPECT_TRUE(player->reaches("reset3"));
  player->tap("btnclose");
  EXPECT_FALSE(isOpen());

  player->tap("puzzles.a3");
  // Leaves before the load is done. A load that survived would show as an open puzzle on the
  // return.
  player->tap("puzzles.close_btn");
  toBonusPage();
  EXPECT_FALSE(isOpen());
}

TEST_F(BonusPage, AFingerThatIsDownWhenAPuzzleEndsOpensNoOther) {
  // Gets the reward out of the way, so that below only the finger can have an effect.
  solve(5);
  player->wait(kRewardTime);
  // The point of the tile is taken while the page is uncovered, and is used once the puzzle lies
  // over it.
  const auto tile = player->touchPoint("puzzles.a1");
  open(5);
  play(puzzleSolution(5).taps, 0ms);
  player->down(tile);
  // The puzzle ends during this second with the finger still down. The release then lands on a
  // tile that never saw the press.
  player->wait(1s);
  player->up(tile);
  // Gives a puzzle opened by mistake the time to load and show.
  player->wait(1s);
  EXPECT_FALSE(isOpen());
}

TEST_F(BonusPage, APuzzleClosedOrResetDuringItsLastMoveIsNeverFinished) {
  for (const char* button : {"btnclose", "reset3"}) {
    SCOPED_TRACE(button);
    // The first round closes the puzzle and so has to open it again for the second.
    if (!isOpen()) open(3);
    play(puzzleSolution(3).taps, 2s);
    // The last move is still running after one second, so the win has not been tested yet.
    player->wait(1s);
    player->tap(button);
    // Long enough for a finish that was wrongly kept to come through.
    player->wait(5s);
    EXPECT_EQ(isOpen(), button == std::string("reset3"));
    EXPECT_THAT(savedAsSolved(), IsEmpty());
  }
}

TEST_F(BonusPage, APuzzleClosedOrResetInItsWinDelayIsFinishedAllTheSame) {
  struct Press {
    int puzzle;
    const char* button;
    /// How long after the win test passed.
    runtime::Duration after;
  };
  for (const Press& press : {Press{5, "btnclose", 0ms}, Press{5, "reset5", 299ms},
                             Press{9, "reset9", 1ms}, Press{9, "btnclose", 199ms}}) {
    SCOPED_TRACE(std::to_string(press.puzzle) + press.button + std::to_string(press.after.count()));
    // Starts from a fresh save each time, because only a first finish pays and puzzles 5 and 9
    // both come up twice.
    player.kill();
    player.seedSave({{"tcoin", kStartCoins}});
    toBonusPage();
    const Solution& solution = puzzleSolution(press.puzzle);
    open(press.puzzle);
    play(solution.taps, solution.moveTime);
    // play() does not wait after the last tap, so the last move has to run out before the win
    // delay begins.
    player->wait(solution.moveTime + press.after);
    // Shows that the press still falls within the delay and that the puzzle has not closed by
    // itself.
    ASSERT_TRUE(isOpen());
    player->tap(press.button);
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(player->shows("Msg"));
    // The extra second would reveal a second payment when the cancelled delay runs out.
    player->wait(kRewardTime + 1s);
    EXPECT_EQ(savedCoins(), kStartCoins + 20);
    EXPECT_EQ(clip("puzzles.txtCoins").text(), std::to_string(kStartCoins + 20));
    EXPECT_THAT(savedAsSolved(), ElementsAre(press.puzzle));
    EXPECT_THAT(markedAsSolved(), ElementsAre(press.puzzle));
  }
}

TEST_F(BonusPage, LeavingTheAppDuringAWinDelayPaysAtOnce) {
  open(10);
  play(puzzleSolution(10).taps, 0ms);
  // The last move is over and the win delay is running: the puzzle counts as solved, though it is
  // still on the screen.
  player->wait(100ms);
  player->deactivate();
  EXPECT_THAT(savedAsSolved(), ElementsAre(10));
  EXPECT_EQ(savedCoins(), kStartCoins + 20);
  player->activate();
  player->tap("continu");
  player->wait(kRewardTime);
  EXPECT_EQ(savedCoins(), kStartCoins + 20);
  EXPECT_THAT(markedAsSolved(), ElementsAre(10));

  open(5);
  // Here the app is left right after the last tap, and the finish must be saved all the same.
  play(puzzleSolution(5).taps, 0ms);
  player->back();
  player->tap("exit_btn");
  EXPECT_THAT(savedAsSolved(), ElementsAre(5, 10));
  EXPECT_EQ(savedCoins(), kStartCoins + 40);
}

TEST_F(BonusPage, TheCoinsBurstOverTheSolvedTileWithItsPicture) {
  for (const int puzzle : {5, 6}) {
    SCOPED_TRACE(puzzle);
    const std::string tile = "puzzles.a" + std::to_string(puzzle);
    // Measured before the puzzle is solved, as the tile may look different afterwards.
    const runtime::Rect box = clip(tile + ".lock").stageBounds();
    const runtime::Point picture = clip(tile + ".lock").toStage().apply(runtime::Point{});
    solve(puzzle);
    // The first moment of the coins, with 200 ms left until they go.
    player->wait(1500ms);
    ASSERT_TRUE(player->shows("coinMc"));
    const runtime::Rect burst = clip("coinMc").stageBounds();
    EXPECT_TRUE(box.contains(burst.centre()));
    // The common part equals the tile only if the burst covers all of it.
    EXPECT_TRUE(burst.intersected(box) == box);
    const runtime::Clip& copy = clip("coinMc.tile.lock");
    // The picture of a tile is the frame with the puzzle's number. The copy must show it at the
    // same point of the stage as the original did.
    EXPECT_EQ(copy.frame(), puzzle);
    const runtime::Point where = copy.toStage().apply(runtime::Point{});
    EXPECT_NEAR(where.x, picture.x, 0.01);
    EXPECT_NEAR(where.y, picture.y, 0.01);
    player->wait(kRewardTime);
    EXPECT_FALSE(player->shows("coinMc"));
  }
}

}  // namespace
}  // namespace tests
