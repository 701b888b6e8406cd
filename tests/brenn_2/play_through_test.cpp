// Level 2 from the map to its completion, and every view on the way.
#include <set>

#include "tests/brenn_2/fixture.h"

namespace tests::brenn_2 {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Plays level 2 by lists of moves and checks the view, frames and held items that result. upTo()
// ends a list just before the named move, and play() runs it on the test's one game. Several tests
// pass longer and longer parts of the same solution to that game, so moves already made have to
// count as done.
TEST_F(Barrow, IsPlayedToTheSunriseWithEveryItemUsedAndLeadsToLevel3) {
  play(player, upTo(solution(), "use item 23"));
  player.drop(23, "hitmc");
  EXPECT_THAT(player.held(), IsEmpty());
  player->wait(3s);
  ASSERT_EQ(player.view(), "zoom23");
  EXPECT_FALSE(player->reaches("downbtn"));

  player->wait(10s);
  ASSERT_EQ(player.frameOf("way-out"), 74);
  player->tap("way-out.mc");
  // The change to the completion falls between 700 and 900 ms after the tap: zoom23 still stands
  // at the first check and is gone at the second.
  player->wait(700ms);
  EXPECT_EQ(player.view(), "zoom23");
  player->wait(200ms);
  EXPECT_EQ(player.view(), "cong");
  // The flag set by the last item used is cleared with the completion, so the finished game leaves
  // no progress behind.
  EXPECT_FALSE(player.hasDone("obj_hit23"));

  player->tap("mcNext");
  player.waitUntil([this] { return player.view() == "start"; });
  player->tap("playbtn1");
  player->tap("btnnext");
  EXPECT_TRUE(player->shows("loose-ladder")) << "the roots of the hollow tree";
}

TEST_F(Barrow, IsPlayedThroughWithAKillAfterEveryMove) {
  playInterrupted(player, solution());
  EXPECT_EQ(player.view(), "cong");
}

TEST_F(Barrow, IsPlayedInAnotherOrderWithBothPuzzlesSkipped) {
  play(player, otherWayRound());
  EXPECT_EQ(player.view(), "cong");
}

TEST_F(Barrow, AnEndingThatIsLeftDoesNotEndTheLevelAndCanBeSeenAgain) {
  play(player, upTo(solution(), "finish"));
  player.tapAndWait("way-out.mc");
  player->tap("downbtn");
  // Two seconds outlast the 900 ms that the ending needs at most, so an ending still running would
  // show itself here.
  player->wait(2s);
  ASSERT_EQ(player.view(), "main2");

  player.goTo("main4");
  player.tapAndWait("zoom21");
  ASSERT_EQ(player.view(), "zoom23");
  play(player, solution());
  EXPECT_EQ(player.view(), "cong");
}

TEST_F(Barrow, RefusesItemsThatComeBeforeTheirTurn) {
  const auto refuses = [this](const std::string& view, int item) {
    player.goTo(view);
    const int rest = player.frameOf("hitmc");
    player.drop(item, "hitmc");
    player->wait(1s);
    // Both signs are needed: a refused item stays in hand, and the target still stands on the
    // frame it had before the drop.
    return player.holds(item) && player.frameOf("hitmc") == rest;
  };
  play(player, upTo(solution(), "use item 3"));
  play(player, {take("zoom2", 2)});
  EXPECT_TRUE(refuses("iner1", 2));

  play(player, upTo(solution(), "take item 12"));
  EXPECT_FALSE(player.holds(6));
  play(player, {take("zoom22", 22)});
  EXPECT_TRUE(refuses("zoom12", 22));
  EXPECT_TRUE(refuses("zoom21", 8));

  play(player, upTo(solution(), "use item 8"));
  EXPECT_TRUE(refuses("zoom21", 23));
}

TEST_F(Barrow, ShowsEveryCloseViewFromItsRoomAndLeadsBack) {
  std::set<std::string> seen;
  for (const char* room : {"main1", "main2", "main3", "main4"}) {
    player.goTo(room);
    for (const char* unnamed : {"zoom23", "zoom53", "cong"}) {
      EXPECT_FALSE(player->shows(unnamed)) << unnamed << " in " << room;
    }
    for (const std::string& view : lookRound(player)) seen.insert(view);
  }
  std::vector<int> unseen;
  for (int number = 1; number <= 57; ++number) {
    if (!seen.contains("zoom" + std::to_string(number))) unseen.push_back(number);
  }
  // The ending and the forge.
  EXPECT_THAT(unseen, ElementsAre(23, 53));
}

TEST_F(Barrow, KeepsAHintUntilTheLastStepOfItsTarget) {
  play(player, upTo(solution(), "use item 3"));
  player.goTo("iner1");
  player->tap("mcHint_12");
  EXPECT_EQ(player.frameOf("mcHintContainer"), 12);
  EXPECT_THAT(player->overflowingTexts(), IsEmpty());
  player->tap("mcHintContainer");

  std::set<std::string> spent;
  // Moves are made one at a time, so a hint button that has gone from the view where a move ends
  // is put down to that move. Items 3 and 2 both go into iner1: its hint outlives item 3 and goes
  // with item 2.
  for (const Move& move : upTo(solution(), "finish")) {
    if (move.isDone(player)) continue;
    play(player, {move});
    const auto& hint = player.table().view(player.view())->hint;
    if (hint && !player->shows(hint->button)) spent.insert(move.description);
  }
  for (const char* last : {"use item 2", "use item 24", "use item 22", "use item 9"}) {
    EXPECT_TRUE(spent.contains(last)) << last;
  }
  for (const char* first : {"use item 3", "use item 7", "use item 11", "use item 8"}) {
    EXPECT_FALSE(spent.contains(first)) << first;
  }
}

}  // namespace
}  // namespace tests::brenn_2
