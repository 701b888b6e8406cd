// A level's solution as a list of moves, and what every level's tests do with one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/player/level_player.h"

namespace player {

/// A move that has been made already is passed over, so a walkthrough finishes a game from wherever
/// it stands.
struct Move {
  enum class Kind { kOther, kTake, kUse };

  std::string description;
  std::function<bool(LevelPlayer&)> isDone;
  std::function<void(LevelPlayer&)> make;
  /// For a tool that shows each use of an item: what the move is, the view it is made in (empty
  /// where it is not known beforehand), the item taken or used, and the pickup or target touched.
  Kind kind = Kind::kOther;
  std::string view;
  int item = 0;
  std::string thing;
};

using Walkthrough = std::vector<Move>;
using Action = std::function<void(LevelPlayer&)>;

Move take(const std::string& view, int item, const std::string& pickup = "pt1");
/// Done once the item is used up or, for an item that is kept, once `flag` is set.
Move use(const std::string& view, int item, const std::string& target,
         const std::string& flag = {});
/// An Eye piece, a door, the welding: a tap that sets a flag.
Move touch(const std::string& view, const std::string& thing, const std::string& flag);
Move solve(const std::string& view, const std::string& flag, const Action& solution);
Move skip(const std::string& view, const std::string& flag);
/// The last move. It is done once the completion view shows, which it waits for. The view is the
/// one that the ending starts in, if it is always the same.
Move finish(const Action& ending, const std::string& view = {});

/// The moves before the one of that description.
Walkthrough upTo(Walkthrough moves, const std::string& description);

/// Makes the moves, and throws if one of them does not do what it should.
void play(LevelPlayer& player, const Walkthrough& moves, const Action& afterEach = {});
/// The same, but after each move, while its animation still runs, the app is left, killed and
/// started again. No flag may be lost, and no item appear from nowhere.
void playInterrupted(LevelPlayer& player, const Walkthrough& moves);

/// From the room shown: every close view whose button it still has can be entered, leads back, and
/// shows its hint page. Gives the views seen, with the room.
std::vector<std::string> lookRound(LevelPlayer& player);

}  // namespace player
