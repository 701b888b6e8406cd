// What the pictures of the hollow tree promise: an item let go over the clue that shows it is
// taken.
#include <deque>

#include "tests/brenn_3/fixture.h"

namespace tests::brenn_3 {
namespace {

/// A tag, plaque, board, sign or recess that shows an item beside or on its target.
struct Clue {
  std::string view;
  int item;
  /// Its middle, where the screen shows it.
  platform::Point at;
};

TEST_F(HollowTree, TakesEachItemLetGoOverTheClueThatShowsIt) {
  // In the order in which the solution uses the items.
  const std::deque<Clue> clues = {
      {"zoom9", 7, {358, 148}},  // the recess over the hearth
      {"zoom6", 5, {236, 387}},  // the lathe's plaque, a hollow for each step
      {"zoom6", 3, {318, 387}},  {"zoom6", 2, {398, 387}},  {"zoom6", 4, {481, 387}},
      {"iner1", 9, {578, 192}},   // the examine views' tags
      {"main2", 10, {505, 276}},  // the sign in the brambles
      {"iner2", 11, {150, 128}},  // the crucible's board, a recess for each step
      {"iner2", 12, {150, 212}}, {"iner2", 13, {150, 296}}, {"iner3", 17, {582, 192}},
      {"iner5", 20, {582, 200}}, {"iner6", 21, {118, 216}}, {"iner4", 22, {574, 200}},
      {"iner7", 24, {134, 192}},
  };
  Walkthrough moves = solution();
  std::deque<Clue> waiting = clues;
  for (Move& move : moves) {
    if (waiting.empty() || move.description != "use item " + std::to_string(waiting.front().item))
      continue;
    move.make = [clue = waiting.front()](LevelPlayer& player) {
      player.goTo(clue.view);
      player->drag(player->touchPoint(player.slotOf(clue.item)), clue.at);
    };
    waiting.pop_front();
  }
  ASSERT_EQ(waiting.size(), 0u) << "no move uses item " << waiting.front().item;

  player.startPlaying();
  // A drop that is refused leaves its move undone, and the walkthrough stops there.
  play(player, moves);
  EXPECT_EQ(player.view(), "cong");
}

}  // namespace
}  // namespace tests::brenn_3
