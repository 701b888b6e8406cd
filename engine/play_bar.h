// The bar of a level, and what its buttons open: the pause overlay and the sound panel.
#pragma once

#include "engine/level.h"
#include "engine/play_clock.h"
#include "engine/sound_mc.h"

namespace engine {

class PlayBar {
 public:
  explicit PlayBar(Level& level);

  /// The clock runs and the buttons answer only between these two.
  void interaction();
  void removel();
  /// Lets the clock count and the music play, unless the pause overlay still shows.
  void unpause();
  /// Takes the overlay and the panel off the level.
  void removePanels();

  /// Names an item in the bar; 0 for none.
  void showItemName(int item);
  void updatecoins();

 private:
  void pauseGame();
  /// Gives the mute button the look of the sound switches.
  void SupFun();

  Level& level_;
  Clip& mcGamePlayUI_;
  Clip& pauseMc_;
  soundMc1 soundmc_;
  PlayClock clock_;
};

}  // namespace engine
