// A finger without a purpose.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/random.h"
#include "tests/random_player/watched_game.h"

namespace tests::random_player {

class Finger {
 public:
  Finger(WatchedGame& game, platform::Random& random) : game_(game), random_(random) {}

  void tapControl();
  void tapAnywhere();
  /// The finger stays down.
  void press();
  void move();
  void lift();
  /// An item, the map, a slider or whatever else is there.
  void drag();
  /// Any item held, to some place in the scene. It may be held there.
  void dragItem();

 private:
  using Point = platform::Point;

  /// A point on a control that can be reached, or anywhere if there is none. A control is the less
  /// likely the more it has been chosen, or the player would seldom get past a Home button.
  Point onControl();
  Point anywhere() { return within(platform::kStage); }
  Point within(const platform::Rect& area);
  Point onOneOf(const std::vector<runtime::Clip*>& clips);
  void moveTo(Point point);

  WatchedGame& game_;
  platform::Random& random_;
  std::map<std::string, int> timesChosen_;
  Point position_;
};

}  // namespace tests::random_player
