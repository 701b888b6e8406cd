// Plays with a purpose, from whatever state the random player has left the game in.
#pragma once

#include <functional>
#include <span>

#include "platform/random.h"
#include "tests/random_player/watched_game.h"
#include "tools/player/walkthrough.h"

namespace tests::random_player {

using namespace player;

/// It goes by touch, and kills nothing. So if it cannot get on, the game has a lasting input lock
/// or a level that cannot be finished, and it throws.
class Guide {
 public:
  Guide(WatchedGame& game, platform::Random& random) : game_(game), random_(random) {}

  void goToTitle();
  /// Ends on the level's own title, unless the level runs already.
  void goToLevel(int level);
  /// Makes the next move of the level's solution, and leaves its animation running.
  void nextMove(int level);
  /// Takes any one of the ways out of the level's view.
  void strollInLevel(int level);
  void finishLevel(int level);
  /// Opens a puzzle of the collection and makes that share of the solution's taps.
  void playPuzzle(int puzzle, double share);

 private:
  void closePopups();
  /// Taps the first of the things that can be reached.
  bool tapOneOf(std::span<const char* const> names);
  /// Closes the popups and takes a step, until the goal is reached.
  void getOn(const std::string& goal, const std::function<bool()>& reached,
             const std::function<void()>& step);
  /// Ends in the level at rest, either in play or on the completion view.
  void enter(int level);
  void closePuzzle();
  bool isShutIn();
  void weld();
  void freshenBoard();
  void useUpMoves();
  const Move& firstMoveNotDone();

  WatchedGame& game_;
  platform::Random& random_;
  /// The moves that are left of the level's solution, while no game has ended.
  Walkthrough movesLeft_;
  int gamesEnded_ = 0;
};

}  // namespace tests::random_player
