// The hollow tree from its title to its end: its views, its gates and its ending.
#include <optional>
#include <set>
#include <tuple>

#include "tests/brenn_3/fixture.h"

namespace tests::brenn_3 {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Plays level 3 to chosen points of its solution and checks there what the views show, which items
// are taken or refused, and what survives leaving a view or the game. The fixture does not start
// the game: playUpTo() does so when there is no view yet, while tests that call play() first call
// startPlaying() themselves. playUpTo() only goes forward, so a test that calls it repeatedly
// names its moves in the order of the solution. Timed waits stand on both sides of a change to pin
// down when it happens.
TEST_F(HollowTree, IsPlayedToItsEndAndUsesUpEveryItem) {
  playUpTo("finish");
  EXPECT_THAT(player.held(), IsEmpty());
  play(player, solution());
  EXPECT_EQ(player.view(), "cong");
  // Completion also clears the record's mark of a saved game.
  EXPECT_FALSE(player.record().get("saved").isSet());
}

TEST_F(HollowTree, IsPlayedToItsEndThoughKilledAfterEveryMove) {
  player.startPlaying();
  playInterrupted(player, solution());
  EXPECT_EQ(player.view(), "cong");
}

TEST_F(HollowTree, IsPlayedInAnotherOrderWithBothPuzzlesSkipped) {
  player.startPlaying();
  play(player, roundaboutSolution());
  EXPECT_EQ(player.view(), "cong");
}

TEST_F(HollowTree, EveryCloseViewIsReachedFromItsRoomAndLeadsBack) {
  std::set<std::string> seen;
  // Ways into close views can vanish as the game goes on, as the one to zoom17 does, so each room
  // is looked round at a stage of its own.
  for (const auto& [nextMove, room] : {std::pair("take item 1", "main1"),
                                       {"solve zoom54", "main2"},
                                       {"solve zoom55", "main3"},
                                       {"take item 25", "main4"}}) {
    playUpTo(nextMove);
    player.goTo(room);
    for (const std::string& view : lookRound(player)) seen.insert(view);
  }
  std::vector<int> unseen;
  for (int view = 1; view <= 57; ++view) {
    if (!seen.contains("zoom" + std::to_string(view))) unseen.push_back(view);
  }
  // The two opened boxes and the forge, which the solution visits.
  EXPECT_THAT(unseen, ElementsAre(5, 18, 53));
}

TEST_F(HollowTree, EachExamineViewOffersItsHintUntilItsLastStep) {
  // Each row holds a view, the item that ends its hint and the hint's number: iner1 offers
  // mcHint_10, which opens frame 10, until item 9 is used. The rows follow the solution, which is
  // why iner4 comes after iner6.
  for (const auto& [view, item, hint] : {std::tuple("iner1", 9, 10),
                                         {"iner2", 13, 11},
                                         {"iner3", 17, 12},
                                         {"iner5", 20, 14},
                                         {"iner6", 21, 15},
                                         {"iner4", 22, 13},
                                         {"iner7", 24, 16}}) {
    SCOPED_TRACE(view);
    const std::string button = "mcHint_" + std::to_string(hint);
    // Steps before the last are made by now. In iner2 items 11 and 12 are already used, and the
    // hint must still be there for item 13.
    playUpTo("use item " + std::to_string(item));
    player.goTo(view);
    player->tap(button);
    EXPECT_EQ(player.frameOf("mcHintContainer"), hint);
    EXPECT_THAT(player->thing("mcTranslationText").text(), Not(IsEmpty()));
    EXPECT_THAT(player->overflowingTexts(), IsEmpty());
    player->tap("mcHintContainer");
    player->drag(player->touchPoint(player.slotOf(item)), {358, 280});
    // Checked without a wait: the button goes as soon as the item is taken, not when the animation
    // ends.
    EXPECT_FALSE(player->shows(button));
  }
}

TEST_F(HollowTree, EachRoomOpensOnlyThroughItsGateAndAlwaysLeadsBack) {
  // Each gate: the move before which it is shut, its room, the room behind it and how it opens.
  const std::vector<std::tuple<std::string, std::string, std::string, Walkthrough>> gates = {
      {"use item 1", "main1", "main2", {use("main1", 1, "door")}},
      {"use item 10", "main2", "main3", {use("main2", 10, "tor", "obj_hit10")}},
      {"use item 18",
       "main3",
       "main4",
       {use("zoom17", 18, "b"), use("zoom17", 10, "b", "obj_hit30")}},
  };
  for (const auto& [shutUntil, room, next, opening] : gates) {
    SCOPED_TRACE(next);
    playUpTo(shutUntil);
    player.goTo(room);
    EXPECT_FALSE(player->reaches(next));
    // A clip named after a view leads to that view, as the tap on the next room does below, so
    // none of these may be visible in a room.
    for (const char* unnamed : {"zoom53", "zoom54", "zoom55", "cong"}) {
      EXPECT_FALSE(player->shows(unnamed)) << unnamed;
    }
    play(player, opening);
    // Opening the last gate carries the player on to main4 by itself, so the room is entered again
    // before its way out is tried.
    player.goTo(room);
    player.tapAndWait(next);
    ASSERT_EQ(player.view(), next);
    player.tapAndWait(room);
    EXPECT_EQ(player.view(), room);
  }
}

TEST_F(HollowTree, TheEyeGlowsRedOnlyForTheRedPieceAndOpensTheForgeAfterAllFour) {
  player.startPlaying();
  // Stops where the rooms are open and the four pieces are still to be touched.
  play(player, upTo(roundaboutSolution(), "touch obj_pit4"));
  for (const auto& [room, piece, colour] : {std::tuple("main3", "obj_pit1", 0xFF0000u),
                                            {"main1", "obj_pit4", 0xFFFFFFu},
                                            {"main3", "obj_pit2", 0xFFFFFFu},
                                            {"main2", "obj_pit3", 0xFFFFFFu}}) {
    SCOPED_TRACE(piece);
    player.goTo(room);
    player->tap(piece);
    // The glow is read right after the tap, while the piece is on its way, and copied so that it
    // can be examined on its own. Only obj_pit1 gives red; the other three give white.
    const std::optional<runtime::Glow> glow = player->thing("Eye").clip->glow;
    ASSERT_TRUE(glow.has_value());
    EXPECT_EQ(glow->colour, colour);
    EXPECT_TRUE(glow->inner);
    player.calm();
    EXPECT_FALSE(player->shows(piece));
  }
  EXPECT_EQ(player->thing("Eye.txt").text(), "4");
  // The count of four has to hold in a game taken up again, where the Eye must still open the
  // forge.
  player.interrupt();
  EXPECT_TRUE(player.hasDone("open5"));
  player->tap("Eye.E1");
  EXPECT_EQ(player.view(), "zoom53");
}

TEST_F(HollowTree, NamesItsItemsAndGivesItsHintsInThePlayersLanguage) {
  // The language is put into the save before playUpTo() starts the game.
  player.seedSave({{"languge", "czech"}});
  playUpTo("use item 18");
  player.goTo("zoom17");
  // The item's name is read while it is held, so the touch is split into down, move and up instead
  // of one drop.
  player->down(player->touchPoint(player.slotOf(18)));
  player->move({300, 300});
  EXPECT_EQ(player->thing("txtObject").text(), "Sloup");
  player->up({300, 300});
  player->tap("mcHint_06");
  EXPECT_EQ(player->thing("mcTranslationText").text(),
            "Odlij sloup, postav ho do balonu a zapal ho.");
  EXPECT_THAT(player->overflowingTexts(), IsEmpty());
}

TEST_F(HollowTree, TheDoorTakesTheLadderOnlyOnceItStandsOpen) {
  player.startPlaying();
  play(player, {take("zoom1", 1)});
  player.goTo("main1");
  player.drop(1, "door");
  EXPECT_FALSE(player->shows("mcHint_01"));
  player->tap("door");
  // The door has only just been tapped, and a drop this early is still refused: the ladder stays
  // in hand.
  player.drop(1, "door");
  EXPECT_TRUE(player.holds(1));
  EXPECT_TRUE(player->shows("mcHint_01"));

  // The opened door and its hint survive the interruption, but the way to main2 stays shut until
  // the ladder is used.
  player.interrupt();
  EXPECT_TRUE(player->shows("mcHint_01"));
  EXPECT_FALSE(player->reaches("main2"));
  player.drop(1, "door");
  EXPECT_FALSE(player->shows("mcHint_01"));
  player.calm();
  EXPECT_TRUE(player->reaches("main2"));
}

TEST_F(HollowTree, TheLatheTakesItsItemsInOrderAndOnlyAtRest) {
  playUpTo("use item 5");
  player.goTo("zoom6");
  // Item 3 is refused twice for different reasons: first because item 5 has to come before it,
  // then because the lathe is still playing the step for item 5.
  player.drop(3, "gyrel");
  player.drop(5, "gyrel");
  player.drop(3, "gyrel");
  EXPECT_FALSE(player.holds(5));
  EXPECT_TRUE(player.holds(3));

  // It plays without a lock, so the view can be left meanwhile.
  player->tap("downbtn");
  player->tap("zoom6");
  // Coming back finds the lathe at rest after its first step, although the view was left in the
  // middle of it. Item 2 is still out of turn, and item 3 is taken.
  EXPECT_EQ(player.frameOf("gyrel"), 10);
  player.drop(2, "gyrel");
  EXPECT_TRUE(player.holds(2));
  player.drop(3, "gyrel");
  EXPECT_FALSE(player.holds(3));
}

TEST_F(HollowTree, TheForgeCanBeLeftOnceItHasWeldedAndKeepsTheWorm) {
  playUpTo("touch welding.mc");
  player.goTo("zoom53");
  EXPECT_FALSE(player->shows("downbtn"));
  player.tapAndWait("welding.mc");
  player->tap("downbtn");
  EXPECT_EQ(player.view(), "main3");

  // The reward was left in the forge, and the Eye still leads there. Once the item is taken the
  // Eye goes from the room.
  play(player, {take("zoom53", 13)});
  player->tap("downbtn");
  EXPECT_FALSE(player->shows("Eye"));
}

TEST_F(HollowTree, TheFireServesTwiceAndThenGoesEvenIfTheBalloonIsLeftEarly) {
  playUpTo("use item 18");
  player.goTo("zoom17");
  // Fire before the column does nothing and sets no flag. After the column is in, item 10 is still
  // held, since it is needed once more.
  player.drop(10, "b");
  EXPECT_FALSE(player.hasDone("obj_hit30"));
  player.drop(18, "b");
  player.calm();
  ASSERT_THAT(player.held(), ElementsAre(24, 19, 10));

  player.drop(10, "b");
  // The view is left right after the fire is used. The rise must not pull the player to main4
  // later, yet its results stand: item 10 is spent and zoom17 is gone.
  player->tap("downbtn");
  player->wait(3s);
  EXPECT_EQ(player.view(), "main3");
  EXPECT_FALSE(player->shows("zoom17"));
  player.goTo("main2");
  EXPECT_THAT(player.held(), ElementsAre(24, 19));
  player.goTo("main4");
}

TEST_F(HollowTree, AnItemHeldWhileTheBalloonRisesIsNeitherLostNorDoubled) {
  playUpTo("use item 18");
  play(player, {use("zoom17", 18, "b")});
  player.drop(10, "b");
  // The spent item is picked up again while the balloon rises, and the view changes under the
  // finger. Letting go in main4 must not put it back among the held items.
  player->down(player->touchPoint(player.slotOf(10)));
  player->move({300, 300});
  player.waitUntil([&] { return player.view() == "main4"; });
  player->up({300, 300});
  EXPECT_THAT(player.held(), ElementsAre(24, 19));

  play(player, {take("zoom21", 25)});
  player.interrupt();
  EXPECT_THAT(player.held(), ElementsAre(25, 24, 19));
}

TEST_F(HollowTree, TheEndingsWaitEndsWithItsViewAndStartsAgainWithIt) {
  playUpTo("use item 28");
  player.goTo("zoom24");
  player.drop(28, "c");
  player->wait(1500ms);
  player->tap("downbtn");
  // Five seconds are well beyond the wait of about two, so an ending that went on counting after
  // the view was left would show here.
  player->wait(5s);
  ASSERT_EQ(player.view(), "main4");

  player->tap("zoom24");
  player->wait(1500ms);
  player->tap("downbtn");
  player->tap("zoom24");
  // The wait ends between 1900 and 2100 ms after the last entry. Had it gone on from the entry
  // before, 1500 + 1900 = 3400 ms would have passed and the completion would be showing.
  player->wait(1900ms);
  EXPECT_EQ(player.view(), "zoom24");
  player->wait(200ms);
  EXPECT_EQ(player.view(), "cong");
}

TEST_F(HollowTree, GoingHomeDuringTheEndingsWaitEmptiesNoSavedGame) {
  playUpTo("use item 28");
  player.goTo("zoom24");
  player.drop(28, "c");
  player->wait(500ms);
  player->tap("btnHome");
  player->wait(5s);
  // Completion clears the saved game, so the flag still being set shows that the wait did not run
  // out behind the title.
  EXPECT_TRUE(player.hasDone("obj_hit28"));

  player.startPlaying();
  // The game resumes where the ending waits, and the wait starts afresh there.
  player->wait(2100ms);
  EXPECT_EQ(player.view(), "cong");
}

}  // namespace
}  // namespace tests::brenn_3
