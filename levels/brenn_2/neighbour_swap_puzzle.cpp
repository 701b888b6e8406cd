/*
 * Sets up a SwapPuzzle on a grid four wide and has the board's last frame offer kEye; a puzzle
 * solved earlier jumps straight to that frame.
 */
#include "levels/brenn_2/neighbour_swap_puzzle.h"

#include "levels/brenn_2/reward_board.h"

namespace levels::brenn_2 {
namespace {

using namespace std::chrono_literals;

constexpr int kEye = 11;

}  // namespace

// With four columns, cells 3 and 4 may not trade: they differ by one row and three columns, and
// the sum must be 1.
NeighbourSwapPuzzle::NeighbourSwapPuzzle()
    : SwapPuzzle({.board = "mc17",
                  .start = {.pictures = {12, 1, 16, 11, 2, 10, 13, 3, 9, 4, 14, 8, 5, 7, 15, 6},
                            .neighbourColumns = 4},
                  .selectionGlow = {.colour = 0x00FF00, .blur = 25},
                  .locks = Locks::kLevel,
                  .winDelay = 500ms}) {}

void NeighbourSwapPuzzle::onAdded() {
  scriptRewardBoard(board(), level(), [this] {
    revealBar();
    offer(board()["pt1"], kEye);
  });
  solved() ? board().gotoAndStop(board().totalFrames()) : startPlay();
}

}  // namespace levels::brenn_2
