// A player who has gone from the title to the bonus page.
#pragma once

#include <gmock/gmock.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/player/collection.h"
#include "tools/player/player.h"

namespace tests {

using namespace player;

using namespace std::chrono_literals;

// Brings a simulated player from a seeded save to the bonus page and gives tests the moves and
// questions they share. open(), play() and solve() press controls and let time pass, so the moment
// at which each returns matters to the caller. savedAsSolved() reads the save and markedAsSolved()
// the tiles on the screen. The two can differ while a reward is pending, and markedAsSolved()
// needs the page to be showing.
class CollectionTest : public testing::Test {
 protected:
  // Not zero, so that a reward that replaced the coins instead of adding to them would show as 20
  // and not 27.
  static constexpr int kStartCoins = 7;
  static constexpr runtime::Duration kRewardTime = 1700ms;

  CollectionTest() {
    player.settings.servers.walkthrough = "https://walkthrough.example";
    // Seeded before the first start, which happens in SetUp().
    player.seedSave({{"tcoin", kStartCoins}});
  }

  void SetUp() override { toBonusPage(); }

  // Also the way back after a kill, a restart or a return to the title.
  void toBonusPage() {
    player.toTitle();
    player->tap("Bonus");
    player->wait(1ms);
  }

  void open(int puzzle) {
    player->tap("puzzles.a" + std::to_string(puzzle));
    // Lets the load finish. A test that wants to act during the load taps the tile itself.
    player->wait(1ms);
  }

  /// Taps each of the controls, and lets `pause` pass between one and the next.
  void play(const std::string& controls, runtime::Duration pause) {
    std::istringstream words(controls);
    bool first = true;
    for (std::string control; words >> control; first = false) {
      // There is no wait after the last tap, so a caller can still step in during the last move.
      if (!first) player->wait(pause);
      player->tap(control);
    }
  }

  /// Ends at the moment when the puzzle goes away.
  void solve(int puzzle) {
    const Solution& solution = puzzleSolution(puzzle);
    open(puzzle);
    play(solution.taps, solution.moveTime);
    // Checks the end to the millisecond. With a move of 500 ms and a delay of 300 ms the puzzle
    // must be open at 799 and gone at 800. If both are zero, it goes away with the last tap.
    if (const auto rest = solution.moveTime + solution.winDelay; rest > 0ms) {
      player->wait(rest - 1ms);
      ASSERT_TRUE(isOpen());
      player->wait(1ms);
    }
    ASSERT_FALSE(isOpen());
  }

  bool isOpen() { return player->shows("MC1.gameMc"); }
  // The name has to be on the stage at that moment, since the result is dereferenced unchecked.
  runtime::Clip& clip(const std::string& name) { return *player->thing(name).clip; }

  /// What the places `prefix`1 to `prefix``count` of the open puzzle show.
  std::vector<int> frames(const std::string& prefix, int count) {
    const runtime::Clip& board = clip("gameMc.board");
    std::vector<int> shown;
    for (int i = 1; i <= count; ++i) shown.push_back(board[prefix + std::to_string(i)].frame());
    return shown;
  }

  // A save without the number gives -1, which no expected sum can equal.
  double savedCoins() { return player.saved().get("tcoin").as<double>().value_or(-1); }

  std::vector<int> savedAsSolved() {
    return puzzlesWhere([this](const std::string& number) {
      // The key has to match the save letter by letter, or every puzzle would read as unsolved.
      return player.saved().get("isPzzleFinish_level_" + number).as<bool>().value_or(false);
    });
  }

  std::vector<int> markedAsSolved() {
    return puzzlesWhere(
        [this](const std::string& number) { return clip("a" + number + ".lock.mc").frame() == 2; });
  }

  Player player;

 private:
  // Goes through puzzles 1 to 10 in order, so the result is ascending whatever the order of
  // solving: 10 and then 5 gives 5, 10.
  static std::vector<int> puzzlesWhere(const auto& holds) {
    std::vector<int> puzzles;
    for (int puzzle = 1; puzzle <= 10; ++puzzle) {
      if (holds(std::to_string(puzzle))) puzzles.push_back(puzzle);
    }
    return puzzles;
  }
};

}  // namespace tests
