/*
 * Sets up a SwapPuzzle in which any two tiles may trade, and shows `zoom18` on the board's last
 * frame.
 */
#include "levels/brenn_3/sequence_swap_puzzle.h"

namespace levels::brenn_3 {

using namespace std::chrono_literals;

// Picture 11 lies on two tiles, which may end either way round, as equal neighbours count as
// sorted.
SequenceSwapPuzzle::SequenceSwapPuzzle()
    : SwapPuzzle({.board = "puzz",
                  .start = {.pictures = {11, 1, 11, 2, 10, 3, 9, 4, 8, 5, 7, 6}},
                  .selectionGlow = {.colour = 0xFFFFFF, .blur = 10, .strength = 6},
                  .locks = Locks::kPuzzle,
                  .winDelay = 300ms}) {}

void SequenceSwapPuzzle::onAdded() {
  board().setFrameScript([this](int frame) {
    if (frame == board().totalFrames()) level().show("zoom18");
  });
  startPlay();
}

}  // namespace levels::brenn_3
