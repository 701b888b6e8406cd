// What holds for all ten puzzles: each can be solved by touch, and has the same controls.
#include <array>

#include "tests/puzzles/collection_test.h"

namespace tests {
namespace {

using testing::ElementsAre;

// A number put after `places` names one place, so "imc4.i" gives "imc4.i1" for the first;
// `placeCount` says how many there are.
struct Row {
  int number;
  std::string places;
  int placeCount;
  /// Taps that change the board.
  std::string opening;
  // Each of these is tried on its own. An empty list, as for puzzle 10, leaves only closing and
  // reopening as a way to start afresh.
  std::vector<std::string> resets;
};

// The suite also names its tests with this output, so it must stay unique and free of any sign but
// letters, digits and underscores.
void PrintTo(const Row& row, std::ostream* out) { *out << row.number; }

const std::array<Row, 10> kPuzzles{{
    {1, "imc4.i", 26, "i3.down", {"reset_btn"}},
    {2, "i", 40, "b2", {"reset2", "btnrest"}},
    {3, "i", 6, "i1", {"reset3"}},
    {4, "i", 35, "i4 i2", {"reset_btn"}},
    {5, "n", 19, "b4", {"reset5"}},
    {6, "i", 24, "n1", {"reset6"}},
    {7, "n", 12, "n1 n3", {"reset7"}},
    {8, "i", 19, "i10", {"reset8"}},
    {9, "m", 16, "m13", {"reset9"}},
    {10, "i", 12, "down3", {}},
}};

class EveryPuzzle : public CollectionTest, public testing::WithParamInterface<Row> {
 protected:
  std::vector<int> board() { return frames(row.places, row.placeCount); }

  // Declared before `number`, which is built from it: members are initialised in the order of
  // declaration.
  const Row& row = GetParam();
  const std::string number = std::to_string(row.number);
};

TEST_P(EveryPuzzle, IsSolvedByTouchAndPaysTwentyCoins) {
  EXPECT_EQ(clip("a" + number + ".lock").frame(), row.number);
  solve(row.number);
  player->wait(kRewardTime);
  EXPECT_EQ(savedCoins(), kStartCoins + 20);
  EXPECT_EQ(clip("puzzles.txtCoins").text(), std::to_string(kStartCoins + 20));
  EXPECT_THAT(savedAsSolved(), ElementsAre(row.number));
  EXPECT_THAT(markedAsSolved(), ElementsAre(row.number));
}

TEST_P(EveryPuzzle, IsLockedForAMoveAndStartsAfreshWhenResetOrReopened) {
  open(row.number);
  const auto start = board();
  const auto moveTime = puzzleSolution(row.number).moveTime;
  const auto changeBoard = [&] {
    // Without a pause after the taps, the lock is probed at both edges: with a move time of 500ms
    // the board is out of reach at 499ms and back at 500ms, while the close button works
    // throughout.
    play(row.opening, 0ms);
    if (moveTime > 0ms) {
      player->wait(moveTime - 1ms);
      EXPECT_FALSE(player->reaches("gameMc.board"));
      EXPECT_TRUE(player->reaches("btnclose"));
      player->wait(1ms);
    }
    EXPECT_TRUE(player->reaches("gameMc.board"));
    // Without this, a reset that does nothing would pass the comparison with `start`.
    EXPECT_NE(board(), start);
  };
  for (const std::string& reset : row.resets) {
    changeBoard();
    player->tap(reset);
    EXPECT_EQ(board(), start) << reset;
  }
  changeBoard();
  player->tap("btnclose");
  open(row.number);
  EXPECT_EQ(board(), start);
}

TEST_P(EveryPuzzle, GivesItsHintAndWalkthroughForFree) {
  open(row.number);
  const std::string hint = "hint" + number;
  EXPECT_FALSE(player->shows(hint));
  // The hint must go both by a tap on itself and by the button under it, which is tried only where
  // it is shown.
  for (const std::string& dismissal : {hint, "reset" + number}) {
    if (dismissal != hint && !player->shows(dismissal)) continue;
    player->tap("hintbtn" + number);
    EXPECT_FALSE(player->reaches("board." + row.places + "1"));
    player->tap(dismissal);
    EXPECT_FALSE(player->shows(hint));
  }
  player->tap("video" + number);
  // The matcher also fails if the tap opens more than one page.
  EXPECT_THAT(player.openedUrls(),
              ElementsAre("https://walkthrough.example/pellmark/game/vk-pc" + number));
  EXPECT_EQ(savedCoins(), kStartCoins);
}

INSTANTIATE_TEST_SUITE_P(Collection, EveryPuzzle, testing::ValuesIn(kPuzzles),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tests
