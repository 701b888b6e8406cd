/*
 * Lets two taps choose a pair of tiles, slides both for 700 ms, and then has land() trade their
 * pictures, redraw the board and count the move. pattern_ decides what each tile shows and homes_
 * where it rests, and showTiles() rebuilds the board from these two. next_ carries the landing and
 * then the wait before the solved run; input stays locked from the second tap until a landing that
 * does not win.
 */
#include "levels/brenn_3/pattern_swap_puzzle.h"

#include <string>
#include <utility>

namespace levels::brenn_3 {
namespace {

using namespace std::chrono_literals;
using runtime::On;

constexpr runtime::Duration kSlide = 700ms;
constexpr runtime::Duration kWinDelay = 200ms;
/// On the chosen tiles, and on those that are in their places.
constexpr runtime::Glow kGlow = {.colour = 0xFFFFFF, .blur = 10, .strength = 3, .inner = true};
/// A chosen tile is lifted too: one in its place glows alike.
constexpr double kLifted = 1.1;

}  // namespace

void PatternSwapPuzzle::onAdded() {
  for (int cell = 0; cell < OwlPattern::kCells; ++cell) {
    tile(cell).on(On::kClick, [this, cell] { select(cell); });
    homes_.push_back(tile(cell).pose.position);
  }
  (*this)["resetbtn"].on(On::kClick, [this] { reset(); });
  board().setFrameScript([this](int frame) {
    if (frame == board().totalFrames()) level().show("zoom5");
  });
  reset();
  moves().show();
}

void PatternSwapPuzzle::reset() {
  pattern_ = {};
  selected_.reset();
  showTiles();
}

void PatternSwapPuzzle::select(int cell) {
  if (selected_ == cell) return;
  tile(cell).glow = kGlow;
  tile(cell).pose.scaleX = tile(cell).pose.scaleY = kLifted;
  // It is to slide over the others.
  tile(cell).bringToFront();
  if (!selected_) {
    selected_ = cell;
    return;
  }
  const int first = *std::exchange(selected_, std::nullopt);
  lockInput(*this);
  tile(first).tween(kSlide, {.position = homes_[cell]});
  tile(cell).tween(kSlide, {.position = homes_[first]});
  next_ = after(kSlide, [this, first, cell] { land(first, cell); });
}

void PatternSwapPuzzle::land(int a, int b) {
  // The pattern changes at the landing, so a skip during the slide leaves it as it was.
  pattern_.swap(a, b);
  // The tiles return to their own homes as they trade frames, so nothing seems to jump: `n1`
  // slides to the place of `n6` with picture 16, and then `n6` shows 16 there.
  showTiles();
  if (pattern_.solved()) {
    recordSolved();
    next_ = after(kWinDelay, [this] { playSolvedRun(); });
  } else {
    unlockInput();
  }
  moves().CheckMOVE();
}

void PatternSwapPuzzle::playSolvedRun() {
  // Cancels a landing that would otherwise redraw the tiles and unlock input during the run.
  next_.cancel();
  lockInput(*this);
  board().gotoAndPlay(2);
}

engine::Clip& PatternSwapPuzzle::tile(int cell) const {
  return board()["n" + std::to_string(cell + 1)];
}

void PatternSwapPuzzle::showTiles() {
  for (int cell = 0; cell < OwlPattern::kCells; ++cell) {
    tile(cell).stopTween();
    tile(cell).pose.position = homes_[cell];
    tile(cell).pose.scaleX = tile(cell).pose.scaleY = 1;
    tile(cell).gotoAndStop(pattern_.picture(cell));
    tile(cell).glow = pattern_.inPlace(cell) ? std::optional(kGlow) : std::nullopt;
  }
}

}  // namespace levels::brenn_3
