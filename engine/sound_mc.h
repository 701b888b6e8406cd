// The sound panel of a level, which also starts and stops its music.
#pragma once

#include "engine/level.h"
#include "runtime/slider.h"

namespace engine {

class soundMc1 {
 public:
  /// Adds the panel, hidden, on top of the level.
  soundMc1(Level& level, runtime::Action onSwitched);

  Clip& panel() const { return panel_; }
  /// Starts the music from its beginning or, if music is off, stops every sound.
  void Soundinit();

 private:
  void toggle(bool SoundSwitches::*which);
  void showSwitches();
  void checkSlider(double position);

  Level& level_;
  runtime::Action onSwitched_;
  Clip& panel_;
  runtime::Slider slider_;
};

}  // namespace engine
