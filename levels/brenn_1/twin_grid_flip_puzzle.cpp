/*
 * Turns a press on a tile into a move on grid_, redraws the tiles from it and ends the puzzle once
 * grid_ reports itself solved. The clips only mirror grid_: tile n stands on the frame that
 * grid_.state(n) gives. A win is recorded, then plays the board from frame 2 with the level
 * locked; the board's frame script lifts the lock at frame 6 and shows `zoom5` on the last frame.
 */
#include "levels/brenn_1/twin_grid_flip_puzzle.h"

#include <string>

namespace levels::brenn_1 {
namespace {

using runtime::On;

constexpr int kFinishFrame = 2;
constexpr int kUnlockFrame = 6;
constexpr runtime::Glow kHover{.colour = 0x00FF00, .blur = 5, .strength = 10};

}  // namespace

void TwinGridFlipPuzzle::onAdded() {
  board().setFrameScript([this](int frame) { onBoardFrame(frame); });
  (*this)["reset_btn"].on(On::kClick, [this] { resetfun(); });
  c51fun();
}

void TwinGridFlipPuzzle::playSolvedRun() {
  // The winning press lit its tile in c51Listen(), so the glow goes before the tiles stop
  // answering.
  stopglow();
  // A skip takes no input lock, so the board itself must stop answering.
  touchMode = runtime::TouchMode::kNone;
  board().gotoAndPlay(kFinishFrame);
}

void TwinGridFlipPuzzle::onBoardFrame(int frame) {
  if (frame == kUnlockFrame) level().enabletrue();
  if (frame == board().totalFrames()) level().show("zoom5");
}

runtime::Clip& TwinGridFlipPuzzle::tile(int number) const {
  return board()["i" + std::to_string(number)];
}

void TwinGridFlipPuzzle::showTiles() {
  for (int number = 1; number <= TwinGrid::kTiles; ++number) {
    tile(number).gotoAndStop(grid_.state(number));
  }
}

void TwinGridFlipPuzzle::c51fun() {
  grid_ = {};
  showTiles();
  for (int number = 1; number <= TwinGrid::kTiles; ++number) {
    tile(number).on(On::kOver, [this, number] { startglow(number); });
    tile(number).on(On::kOut, [this] { stopglow(); });
    // A finger that lifts has left the tile, though it never moves out of it.
    tile(number).on(On::kRelease, [this] { stopglow(); });
    tile(number).on(On::kPress, [this, number] { c51Listen(number); });
  }
}

void TwinGridFlipPuzzle::c51Listen(int number) {
  startglow(number);
  c51check(number);
  c51ans();
}

void TwinGridFlipPuzzle::c51check(int number) {
  grid_.press(number);
  showTiles();
}

void TwinGridFlipPuzzle::c51ans() {
  if (!grid_.solved()) return;
  recordSolved();
  playSolvedRun();
  // Locked here and not in playSolvedRun(), since a skip runs that method without a lock;
  // onBoardFrame() lifts it at kUnlockFrame.
  level().enablefalse(*this);
}

void TwinGridFlipPuzzle::startglow(int number) { tile(number).glow = kHover; }

void TwinGridFlipPuzzle::stopglow() {
  for (int number = 1; number <= TwinGrid::kTiles; ++number) tile(number).glow.reset();
}

void TwinGridFlipPuzzle::resetfun() {
  stopglow();
  c51fun();
}

}  // namespace levels::brenn_1
