// A player who knows their way round one level. All they do, they do by touch.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/level_table.h"
#include "tools/player/player.h"

namespace player {

class LevelPlayer : public Player {
 public:
  explicit LevelPlayer(int level) { turnTo(level); }

  int level() const { return level_; }
  /// From now on this is the level that they play. Nothing is touched.
  void turnTo(int level);
  /// Only to find the way: what a move must bring about is for each test to say.
  const engine::LevelTable& table() const { return tables_.at(level_); }

  /// From the level's title, or from any screen on the way to it, into play: continues the saved
  /// game, or starts a new one and skips its intro.
  void startPlaying();
  /// Leaves the app, kills it, launches it and continues the game.
  void interrupt();
  /// Waits until no animation runs and nothing is locked.
  void calm();

  std::string view() { return (**this).view().value_or(""); }
  int frameOf(const std::string& thing) { return (**this).thing(thing).clip->frame(); }
  /// Walks to any view, by the rooms' and views' buttons, the Eye or an item's slot.
  void goTo(const std::string& view);
  /// Taps something, and waits for what that starts.
  void tapAndWait(const std::string& name);
  /// Scrolls the item's slot into the window, and gives its name.
  std::string slotOf(int item);
  /// Drags an item onto a thing and lets go; no time passes afterwards.
  void drop(int item, const std::string& target);
  /// Answers yes to the skip question of the puzzle view shown.
  void skipPuzzle();

  /// The items that the slots show, from slot 1 on.
  std::vector<int> held();
  bool holds(int item);
  /// The level's record as it is in the save file.
  save::Record record() const;
  bool hasDone(const std::string& flag) const { return record().get(flag).toBool(); }

 private:
  void leaveForRoom();
  void walkToRoom(const std::string& room);
  /// The reachable button that leads to the view, perhaps by way of a redirect; or empty.
  std::string buttonTo(const std::string& view);

  int level_ = 0;
  std::map<int, engine::LevelTable> tables_;
};

}  // namespace player
