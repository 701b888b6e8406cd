// What is particular to the barrow's scenes: the Eye's glow, the forge and the fire cup.
#include "tests/brenn_2/fixture.h"

namespace tests::brenn_2 {
namespace {

using namespace std::chrono_literals;

TEST_F(Barrow, LightsTheEyeOnlyWhileAPieceFliesAndLeadsBackFromTheForgeToTheLastRoom) {
  int count = 0;
  for (const auto& [room, piece] : {std::pair{"main3", "obj_pit2"},
                                    {"main1", "obj_pit4"},
                                    {"main4", "obj_pit1"},
                                    {"main2", "obj_pit3"}}) {
    SCOPED_TRACE(piece);
    player.goTo(room);
    EXPECT_FALSE(player->shows("glo"));
    player->tap(piece);
    player->wait(200ms);
    EXPECT_TRUE(player->shows("glo"));
    EXPECT_FALSE(player->reaches("main1") || player->reaches("main3"));
    player.calm();
    EXPECT_FALSE(player->shows("glo") || player->shows(piece));
    EXPECT_EQ(player->thing("Eye.txt").text(), std::to_string(++count));
  }
  EXPECT_TRUE(player.hasDone("open5"));

  // The forge keeps the player until its reward is taken, also in a game left there.
  player.tapAndWait("Eye.E1");
  ASSERT_EQ(player.view(), "zoom53");
  EXPECT_FALSE(player->shows("downbtn"));
  player->tap("welding.mc");
  player->wait(1s);
  player.interrupt();
  ASSERT_EQ(player.view(), "zoom53");
  EXPECT_EQ(player.frameOf("welding"), 96);
  EXPECT_TRUE(player->reaches("downbtn"));
  player.tapAndWait("welding.pt1");
  player->tap("downbtn");
  EXPECT_EQ(player.view(), "main2");
  for (const char* room : {"main2", "main4"}) {
    player.goTo(room);
    EXPECT_FALSE(player->shows("Eye")) << room;
  }
}

TEST_F(Barrow, SpendsTheFireCupOnceItsBallIsTakenEvenIfTheGameIsLeftInsideIt) {
  play(player, upTo(solution(), "take item 24"));
  play(player, {take("iner1", 24)});
  ASSERT_EQ(player.view(), "iner1");
  player.interrupt();
  EXPECT_NE(player.view(), "iner1");
  EXPECT_FALSE(player.holds(6));
  EXPECT_TRUE(player.holds(24));
}

TEST_F(Barrow, TakesADropOnWhatIsDrawnBesideATargetToSayWhatItWants) {
  struct Clue {
    const char* move;  // of the solution, made here by a drop on the clue instead
    const char* view;
    int item;
    platform::Point where;
    const char* flag;
  };
  const Clue clues[] = {
      {"use item 3", "iner1", 3, {130, 239}, "obj_hit3"},      // the fresco on the left
      {"use item 2", "iner1", 2, {586, 239}, "obj_hit2"},      // the fresco on the right
      {"use item 8", "zoom21", 8, {88, 166}, "obj_hit8"},      // the sun over its niche
      {"use item 23", "zoom21", 23, {628, 166}, "obj_hit23"},  // the moon over its niche
  };
  const Walkthrough moves = solution();
  for (const Clue& clue : clues) {
    SCOPED_TRACE(clue.move);
    play(player, upTo(moves, clue.move));
    player.goTo(clue.view);
    player->drag(player->touchPoint(player.slotOf(clue.item)), clue.where);
    player.calm();
    EXPECT_TRUE(player.hasDone(clue.flag));
    EXPECT_FALSE(player.holds(clue.item));
  }
}

}  // namespace
}  // namespace tests::brenn_2
