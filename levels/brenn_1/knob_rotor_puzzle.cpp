/*
 * Runs a puzzle in two stages on one clip, with a Dials object holding the state of each. Arriving
 * on a stage's frame wires its buttons and draws its dials. A click changes the Dials first, then
 * redraws, then tests for the goal. Solving the knobs moves to the rotors' frame; solving the
 * rotors records the win and plays the finish, whose last frame shows "zoom24".
 */
#include "levels/brenn_1/knob_rotor_puzzle.h"

#include <string>

namespace levels::brenn_1 {
namespace {

using runtime::On;

constexpr int kKnobFrame = 1;
constexpr int kRotorFrame = 2;
constexpr int kFinishFrame = 3;

constexpr int kKnobPositions = 5;
constexpr int kRotorPositions = 7;
/// Where the knobs and the rotors start.
constexpr Dials::Positions posar{4, 3, 2, 5, 3, 2};
constexpr Dials::Positions posar1{3, 4, 5, 5, 4, 6};
// Turning goes one way and wraps, so knob 1, which starts at 4 of 5, needs two turns: 4, 5, 1.
constexpr Dials::Positions kAtTheLamps{1, 1, 1, 1, 1, 1};
/// The signs that assets/brenn_1/boards.py draws above the rotors.
constexpr Dials::Positions kRotorTarget{4, 7, 2, 4, 3, 1};

constexpr runtime::Glow kSelected{.colour = 0x1E90FF, .blur = 5, .strength = 10};

}  // namespace

KnobRotorPuzzle::KnobRotorPuzzle()
    : knobs_(kKnobPositions, posar, kAtTheLamps), rotors_(kRotorPositions, posar1, kRotorTarget) {}

void KnobRotorPuzzle::playSolvedRun() { gotoAndPlay(kFinishFrame); }

void KnobRotorPuzzle::onFrame(int frame) {
  if (frame == kKnobFrame) wireKnobs();
  if (frame == kRotorFrame) wireRotors();
  if (frame == totalFrames()) level().show("zoom24");
}

runtime::Clip& KnobRotorPuzzle::numbered(const char* letter, int number) const {
  return (*this)[letter + std::to_string(number)];
}

void KnobRotorPuzzle::wireKnobs() {
  for (int knob = 1; knob <= Dials::kCount; ++knob) {
    numbered("n", knob).on(On::kClick, [this, knob] { nfun(knob); });
  }
  (*this)["b"].on(On::kClick, [this] { bfun(); });
  (*this)["reset_btn"].on(On::kClick, [this] { resetfun(); });
  lightfun();
}

void KnobRotorPuzzle::nfun(int knob) {
  nst = knob;
  // No knob has number 0, so nfun(0) clears the glow and the mark from all six.
  for (int other = 1; other <= Dials::kCount; ++other) {
    numbered("n", other).glow = other == nst ? std::optional(kSelected) : std::nullopt;
    numbered("n", other)["chosen"].visible = other == nst;
  }
}

void KnobRotorPuzzle::bfun() {
  // With no knob selected, as at the start and after a reset, there is nothing to turn.
  if (nst == 0) return;
  knobs_.turn(nst);
  lightfun();
  finalfun();
}

void KnobRotorPuzzle::lightfun() {
  for (int knob = 1; knob <= Dials::kCount; ++knob) {
    // Positions count from 1, so they serve directly as frame numbers; a lamp's frame 2 is the lit
    // one.
    numbered("n", knob).gotoAndStop(knobs_.position(knob));
    numbered("l", knob).gotoAndStop(knobs_.atTarget(knob) ? 2 : 1);
  }
}

void KnobRotorPuzzle::finalfun() {
  // Reaching this frame makes onFrame() wire the rotors.
  if (knobs_.solved()) gotoAndStop(kRotorFrame);
}

void KnobRotorPuzzle::resetfun() {
  nfun(0);
  knobs_.reset();
  lightfun();
}

void KnobRotorPuzzle::wireRotors() {
  for (int rotor = 1; rotor <= Dials::kCount; ++rotor) {
    numbered("r", rotor).on(On::kClick, [this, rotor] { rotfun(rotor); });
  }
  (*this)["reset_btn1"].on(On::kClick, [this] { resetfun1(); });
  showRotors();
}

void KnobRotorPuzzle::rotfun(int rotor) {
  rotors_.turn(rotor);
  showRotors();
  finalfun1();
}

void KnobRotorPuzzle::showRotors() {
  for (int rotor = 1; rotor <= Dials::kCount; ++rotor) {
    numbered("r", rotor).gotoAndStop(rotors_.position(rotor));
  }
}

void KnobRotorPuzzle::finalfun1() {
  if (!rotors_.solved()) return;
  // Recorded before the run plays, so the win does not depend on its reaching the last frame.
  recordSolved();
  playSolvedRun();
}

void KnobRotorPuzzle::resetfun1() {
  // The start differs from the target, so no test for a win is needed here.
  rotors_.reset();
  showRotors();
}

}  // namespace levels::brenn_1
