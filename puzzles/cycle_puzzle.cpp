/*
 * Ties each table row's control to a turn of its cycle, working out the detour anew on each event.
 */
#include "puzzles/cycle_puzzle.h"

namespace puzzles {

void CyclePuzzle::start() {
  for (const Turn& each : turns_) {
    // `each` refers into turns_, which is const, so the reference holds as long as the puzzle
    // does.
    control((*this)[each.control], event_, [this, &each] { rotateFun(each); });
  }
}

void CyclePuzzle::rotateFun(const Turn& wanted) {
  const Clip& traveller = place(wanted.cycle.back());
  std::vector<Point> detour;
  detour.reserve(wanted.waypoints.size());
  for (const auto marker : wanted.waypoints) {
    detour.push_back(traveller.positionOf((*this)[marker]));
  }
  turn(wanted.cycle, std::move(detour));
}

}  // namespace puzzles
