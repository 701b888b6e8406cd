// Counts the seconds of play into the level's state, and shows them in the bar.
#pragma once

#include "engine/level.h"

namespace engine {

class PlayClock {
 public:
  PlayClock(Level& level, Clip& timeText);

  /// At most one clock runs: starting it again replaces the earlier one.
  void start();
  void stop() const { id_.cancel(); }

 private:
  void timerfun();
  void showTime();

  Level& level_;
  Clip& timeText_;
  runtime::Timer id_;
};

/// A million over the seconds played, with halves rounded up.
int scoreFor(int timeCount);

}  // namespace engine
