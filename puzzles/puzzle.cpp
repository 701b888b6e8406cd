/*
 * Keeps the board that the puzzles share and runs their moves. When the clip is added, the home
 * positions are recorded, the start layout is shown and start() wires the controls. A move locks
 * input, sends clips along their journeys, and when the last has arrived puts the clips home,
 * changes the frames, unlocks and tests for a win. The first win is reported to the book.
 */
#include "puzzles/puzzle.h"

#include <numeric>
#include <utility>

#include "puzzles/puzzle_book_mc.h"

namespace puzzles {

Frames inOrder(int count) {
  Frames frames(count);
  std::iota(frames.begin(), frames.end(), 1);
  return frames;
}

void Puzzle::onAdded() {
  for (int number = 1; number <= placeCount(); ++number) {
    homes_.push_back(place(number).pose.position);
  }
  showStartLayout();
  start();
}

runtime::Clip& Puzzle::numbered(std::string_view prefix, int number) const {
  return (*this)[std::string(prefix) + std::to_string(number)];
}

void Puzzle::showStartLayout() {
  for (int number = 1; const int frame : board_.start) place(number++).gotoAndStop(frame);
}

void Puzzle::clearGlows() {
  for (int number = 1; number <= placeCount(); ++number) place(number).glow.reset();
}

void Puzzle::control(Clip& clip, On event, Action action) {
  clip.on(event, [this, action = std::move(action)] {
    if (!solved_) action();
  });
}

void Puzzle::move(const std::vector<Journey>& journeys, Duration legTime, Action relabel) {
  enablefalse();
  // One counter serves the whole board, so moves must not overlap; the input lock keeps the player
  // from starting a second.
  journeysUnderWay_ = static_cast<int>(journeys.size());
  const Action onArrival = [this, relabel = std::move(relabel)] {
    if (--journeysUnderWay_ > 0) return;
    for (int number = 1; number <= placeCount(); ++number) {
      // Clips go home in the same step in which relabel() changes their frames, so the pictures
      // seem to stay where they arrived.
      place(number).pose.position = home(number);
    }
    relabel();
    enabletrue();
    checkWin();
  };
  for (const Journey& journey : journeys) travel(journey, legTime, onArrival);
}

void Puzzle::travel(Journey journey, Duration legTime, const Action& onArrival) {
  if (journey.stops.empty()) return onArrival();
  const Point next = journey.stops.front();
  journey.stops.erase(journey.stops.begin());
  Clip& piece = place(journey.place);
  piece.bringToFront();
  piece.tween(legTime, {.position = next},
              [this, journey, legTime, onArrival] { travel(journey, legTime, onArrival); });
}

void Puzzle::turn(const Cycle& cycle, std::vector<Point> detour) {
  std::vector<Journey> journeys;
  journeys.reserve(cycle.size());
  for (std::size_t i = 0; i < cycle.size(); ++i) {
    journeys.push_back({cycle[i], {home(cycle[(i + 1) % cycle.size()])}});
  }
  // The detour replaces the direct leg to the first place instead of coming before it.
  if (!detour.empty()) journeys.back().stops = std::move(detour);
  move(journeys, kMoveTime, [this, cycle] { relabel(cycle); });
}

void Puzzle::relabel(const Cycle& cycle) {
  // Needs a cycle that is not empty. Frames 4, 9, 2 on the cycle 7, 1, 8 become 2, 4, 9: the last
  // frame is picked up first, and each place then swaps its own for the one carried.
  int carried = place(cycle.back()).frame();
  for (const int number : cycle) {
    Clip& piece = place(number);
    piece.gotoAndStop(std::exchange(carried, piece.frame()));
  }
}

bool Puzzle::isSolved() const {
  for (int number = 1; const int frame : board_.target) {
    if (place(number++).frame() != frame) return false;
  }
  return true;
}

void Puzzle::checkWin() {
  if (solved_ || !isSolved()) return;
  // Set before the calls below, so that a win is reported once. won() comes last because without a
  // delay it finishes the puzzle during the call.
  solved_ = true;
  onSolved();
  ancestor<PuzzleBookMc>().won(board_.winDelay);
}

}  // namespace puzzles
