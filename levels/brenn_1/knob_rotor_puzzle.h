// The library's cabinet: light six lamps with their knobs, then set six rotors to the signs shown.
#pragma once

#include "engine/level_puzzle.h"
#include "levels/brenn_1/dials.h"

namespace levels::brenn_1 {

/// The clip `DSFVcopy_235`. Frame 1 holds the knobs, frame 2 the rotors, and the rest is the
/// finish.
class KnobRotorPuzzle : public engine::LevelPuzzle {
 public:
  KnobRotorPuzzle();
  void playSolvedRun() override;

 private:
  void onFrame(int frame) override;
  Clip& numbered(const char* letter, int number) const;

  void wireKnobs();
  /// Selects a knob, or none with 0.
  void nfun(int knob);
  /// Turns the selected knob.
  void bfun();
  /// Shows the knobs, and the lamp of each that points at it.
  void lightfun();
  /// Moves on to the rotors once every lamp is lit.
  void finalfun();
  void resetfun();

  void wireRotors();
  void rotfun(int rotor);
  void showRotors();
  /// Wins once every rotor stands at its target.
  void finalfun1();
  void resetfun1();

  Dials knobs_;
  Dials rotors_;
  int nst = 0;  ///< The selected knob.
};

}  // namespace levels::brenn_1
