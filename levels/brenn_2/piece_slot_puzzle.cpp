/*
 * Lets pieces be dragged from their marks to their slots and wins when all nine slots are filled.
 * A press runs grab(); the release runs drop(), which may fill the slot, and then sendHome(),
 * which slides the piece back to its mark whether it fitted or not. testWin() runs at the end of a
 * slide, so the win comes then and not at the drop.
 */
#include "levels/brenn_2/piece_slot_puzzle.h"

#include <string>
#include <utility>

#include "levels/brenn_2/reward_board.h"
#include "runtime/stage.h"

namespace levels::brenn_2 {
namespace {

using namespace std::chrono_literals;
using engine::Clip;
using runtime::On;

constexpr int kSkull = 18;
constexpr runtime::Duration kSlideHome = 500ms;
constexpr runtime::Duration kWinDelay = 400ms;
/// A piece lies small on the rack; in the hand it is drawn as large as its slot.
constexpr double kHeldScale = 1.5;

enum SlotFrame { kFilled = 1, kEmpty };
enum PieceFrame { kLoose = 1, kUsed };

}  // namespace

void PieceSlotPuzzle::onAdded() {
  scriptRewardBoard(board(), level(), [this] {
    revealBar();
    offer(board()["pt1"], kSkull);
  });
  solved() ? board().gotoAndStop(board().totalFrames()) : startPlay();
}

void PieceSlotPuzzle::startPlay() {
  inPlay_ = true;
  for (int index = 0; index < kPieces; ++index) {
    piece(index).on(On::kPress, [this, index] { grab(index); });
  }
  board()["reset_btn"].on(On::kPress, [this] { reset(); });
  stage().pointer().watch(*this,
                          {.onRelease = [this] { drop(); }, .onLeave = [this] { sendHome(); }});
  reset();
}

void PieceSlotPuzzle::reset() {
  filled_.reset();
  for (int index = 0; index < kPieces; ++index) {
    slot(index).gotoAndStop(kEmpty);
    piece(index).gotoAndStop(kLoose);
    piece(index).stopTween();
    // A whole new pose also undoes the scale that grab() set.
    piece(index).pose = {.position = mark(index)};
  }
}

void PieceSlotPuzzle::grab(int index) {
  grabbed_ = index;
  Clip& held = piece(index);
  held.stopTween();
  held.bringToFront();
  held.pose.scaleX = held.pose.scaleY = filled_[index] ? 1 : kHeldScale;
  stage().pointer().startDrag(held);
}

void PieceSlotPuzzle::drop() {
  if (!grabbed_) return;
  const int index = *grabbed_;
  if (rackBox(index).overlaps(slot(index).stageBounds())) {
    filled_.set(index);
    piece(index).gotoAndStop(kUsed);
    slot(index).gotoAndStop(kFilled);
  }
  sendHome();
}

void PieceSlotPuzzle::sendHome() {
  // Taking the index out makes a second call do nothing, as when the pointer leaves after a
  // release.
  const std::optional<int> index = std::exchange(grabbed_, std::nullopt);
  if (!index) return;
  stage().pointer().stopDrag();
  piece(*index).tween(kSlideHome, {.position = mark(*index), .scale = 1}, [this] { testWin(); });
}

void PieceSlotPuzzle::testWin() {
  // Several pieces may be on their way home; only the first to arrive wins.
  if (!inPlay_ || !filled_.all()) return;
  endPlay();
  recordSolved();
  solvedRun_ = after(kWinDelay, [this] { playSolvedRun(); });
}

void PieceSlotPuzzle::playSolvedRun() {
  endPlay();
  // A skip may come during the wait after a win, and the run would otherwise start twice.
  solvedRun_.cancel();
  board().gotoAndPlay(2);
}

void PieceSlotPuzzle::endPlay() {
  if (!std::exchange(inPlay_, false)) return;
  // inPlay_ is already false, so the testWin() at the end of this slide returns without a win.
  sendHome();
  for (int index = 0; index < kPieces; ++index) piece(index).off(On::kPress);
  board()["reset_btn"].off(On::kPress);
}

runtime::Rect PieceSlotPuzzle::rackBox(int index) const {
  // As large as it is drawn in the hand, a piece let go over a neighbour would reach its own slot.
  const Clip& held = piece(index);
  // A piece 60 wide is drawn 90 wide at 1.5; scaling by 1 / 1.5 brings its box back to 60.
  const auto atRackSize = runtime::Matrix::scaling(1 / held.pose.scaleX, 1 / held.pose.scaleY);
  return (held.toStage() * atRackSize).apply(held.bounds());
}

Clip& PieceSlotPuzzle::part(char letter, int index) const {
  // Index 0 with 'r' names `r1`, since the art counts from 1.
  return board()[letter + std::to_string(index + 1)];
}

}  // namespace levels::brenn_2
