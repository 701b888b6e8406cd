/*
 * Runs the two-tap swap for the puzzles built on it, from startPlay() to the solved run. The
 * second tap holds input and leads to swap() or reject(). order_ changes as soon as a swap starts,
 * while the tiles slide first and are redrawn from order_ when landing_ fires; moveEnd_ then ends
 * the move and, after a winning swap, calls win().
 */
#include "levels/common/swap_puzzle.h"

#include <utility>

namespace levels::common {
namespace {

using namespace std::chrono_literals;
using runtime::On;

constexpr runtime::Duration kSlide = 500ms;
constexpr runtime::Duration kHold = 500ms;
/// After a swap or a rejected pair, before the next tap counts.
constexpr runtime::Duration kPause = 100ms;
constexpr const char* kResetButton = "resetbtn";

}  // namespace

void SwapPuzzle::startPlay() {
  for (int cell = 0; cell < std::ssize(options_.start.pictures); ++cell) {
    tile(cell).on(On::kClick, [this, cell] { select(cell); });
    homes_.push_back(tile(cell).pose.position);
  }
  (*this)[kResetButton].on(On::kClick, [this] { reset(); });
  reset();
}

void SwapPuzzle::reset() {
  dropMove();
  order_ = options_.start;
  showTiles();
}

void SwapPuzzle::select(int cell) {
  if (moveEnd_.pending()) return;
  tile(cell).glow = options_.selectionGlow;
  // Its neighbours would cover the glow.
  tile(cell).bringToFront();
  const std::optional<int> first = std::exchange(selected_, std::nullopt);
  if (!first) {
    selected_ = cell;
    return;
  }
  holdInput(true);
  // Tapping the chosen tile again ends in reject(), which clears its glow: a cell may not swap
  // with itself.
  order_.maySwap(*first, cell) ? swap(*first, cell) : reject();
}

void SwapPuzzle::reject() {
  showTiles();
  moveEnd_ = after(kPause, [this] { holdInput(false); });
}

void SwapPuzzle::swap(int a, int b) {
  order_.swap(a, b);
  tile(a).tween(kSlide, {.position = homes_[b]});
  tile(b).tween(kSlide, {.position = homes_[a]});
  // The tiles arrive at 500 ms, are redrawn at 1000 ms when the hold ends, and moveEnd_ follows at
  // 1100 ms.
  landing_ = after(kSlide + kHold, [this] {
    showTiles();
    holdInput(false);
  });
  // This one belongs to the level: a winning swap counts even if the view is left while it runs.
  moveEnd_ = level().gameMc.after(
      kSlide + kHold + kPause,
      [puzzle = runtime::Ref(this), won = order_.solved(), &level = level(), flag = solvedFlag()] {
        if (!won) return;
        level.achieve(flag);
        if (puzzle) puzzle->win();
      });
}

void SwapPuzzle::win() {
  endPlay();
  solvedRun_ = after(options_.winDelay, [this] { playSolvedRun(); });
}

void SwapPuzzle::playSolvedRun() {
  endPlay();
  solvedRun_.cancel();
  board().gotoAndPlay(2);
}

// May run twice, from win() and then from playSolvedRun(). The first call empties homes_, so the
// second touches no tile.
void SwapPuzzle::endPlay() {
  dropMove();
  showTiles();
  for (int cell = 0; cell < std::ssize(homes_); ++cell) tile(cell).off(On::kClick);
  homes_.clear();
  if (engine::Clip* button = find(kResetButton)) button->off(On::kClick);
}

void SwapPuzzle::dropMove() {
  // A move cut short may not reach its own holdInput(false), so the hold is released here.
  if (moveEnd_.pending()) holdInput(false);
  landing_.cancel();
  moveEnd_.cancel();
  selected_.reset();
}

engine::Clip& SwapPuzzle::tile(int cell) const { return board()["i" + std::to_string(cell + 1)]; }

void SwapPuzzle::showTiles() {
  for (int cell = 0; cell < std::ssize(homes_); ++cell) {
    tile(cell).stopTween();
    tile(cell).glow.reset();
    tile(cell).pose.position = homes_[cell];
    tile(cell).gotoAndStop(order_.pictures[cell]);
  }
}

void SwapPuzzle::holdInput(bool held) {
  engine::Clip& locked = options_.locks == Locks::kLevel ? level().gameMc : *this;
  held ? locked.lockInput(*this) : locked.unlockInput();
}

}  // namespace levels::common
