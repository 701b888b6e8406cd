/*
 * Plays a board of five rows of seven cells by two presses: one picks a peg, the next names the
 * hole it jumps to. The frame of each cell is the state, and pick_ holds the picked cell between
 * the presses. A legal jump empties the middle cell at once, then swaps the two end cells through
 * move(), which runs the win test afterwards.
 */
#include "puzzles/peg_solitaire_puzzle.h"

#include <cstdlib>
#include <utility>

namespace puzzles {
namespace {

constexpr int kHole = 1;
constexpr int kPeg = 2;
constexpr int kNoCell = 3;
constexpr int kColumns = 7;
constexpr int kSolvedMarker = 2;
constexpr Duration kJumpTime = 600ms;

// clang-format off
const Frames m1zm1Arry{1, 1, 2, 2, 2, 1, 1,
                       1, 3, 2, 2, 2, 3, 1,
                       1, 3, 2, 2, 2, 3, 1,
                       1, 1, 2, 3, 2, 1, 1,
                       3, 3, 3, 3, 3, 3, 3};
// clang-format on

/// Whether two cells lie a jump apart: two steps along a row or a column.
bool z21adjarr1(int from, int to) {
  // Cells 7 and 9 differ by 2 but lie in rows 0 and 1, so they would need a difference of 14 and
  // are refused.
  const bool sameRow = (from - 1) / kColumns == (to - 1) / kColumns;
  return std::abs(to - from) == (sameRow ? 2 : 2 * kColumns);
}

int between(int from, int to) { return (from + to) / 2; }

}  // namespace

PegSolitairePuzzle::PegSolitairePuzzle() : Puzzle({.start = m1zm1Arry, .winDelay = 1ms}) {}

void PegSolitairePuzzle::start() {
  control((*this)["reset_btn"], On::kPress, [this] { m1zmResetFun(); });
  for (int cell = 1; cell <= placeCount(); ++cell) {
    control(place(cell), On::kPress, [this, cell] { zm13_mcFun(cell); });
  }
}

void PegSolitairePuzzle::zm13_mcFun(int cell) {
  // Taking the pick out here means that any press uses it up: a press that makes no jump just
  // drops it, and another peg needs a press of its own to be picked.
  const std::optional<int> from = std::exchange(pick_, std::nullopt);
  const int shows = place(cell).frame();
  if (from && shows == kHole && z21adjarr1(*from, cell) &&
      place(between(*from, cell)).frame() == kPeg) {
    return compareFun(*from, cell);
  }
  clearGlows();
  if (from || shows != kPeg) return;
  pick_ = cell;
  place(cell).glow.emplace();
}

void PegSolitairePuzzle::compareFun(int from, int to) {
  place(to).glow.emplace();
  place(between(from, to)).gotoAndStop(kHole);
  // The hole travels the other way, and relabel() with two places is a plain swap of their frames.
  move({{to, {home(from)}}, {from, {home(to)}}}, kJumpTime, [this, from, to] {
    clearGlows();
    relabel({from, to});
  });
}

void PegSolitairePuzzle::m1zmResetFun() {
  clearGlows();
  pick_.reset();
  showStartLayout();
}

bool PegSolitairePuzzle::isSolved() const {
  int pegs = 0;
  for (int cell = 1; cell <= placeCount(); ++cell) pegs += place(cell).frame() == kPeg;
  return pegs == 1;
}

void PegSolitairePuzzle::onSolved() {
  for (int cell = 1; cell <= placeCount(); ++cell) {
    place(cell).gotoAndStop(kNoCell);
    place(cell).visible = false;
  }
  (*this)["c1"].gotoAndStop(kSolvedMarker);
}

}  // namespace puzzles
