/*
 * Swaps a tapped tile with the empty place if the two are neighbours. Places are numbered from 1,
 * and the empty one is whichever shows frame kEmpty, so the gap is looked up from the frames and
 * never stored. A tap goes from the handler set in start() to fun2(), and the exchange of labels
 * waits for the callback given to move().
 */
#include "puzzles/graph_slide_puzzle.h"

#include <algorithm>

namespace puzzles {
namespace {

constexpr int kEmpty = 1;
/// Of the sliding tile.
constexpr runtime::Glow mglow{.colour = 0xFFFFFF};

// clang-format off
const Frames hfrmArr{ 2,  3,  4,  5,  6,
                      7,  8,  9, 10, 11,
                     12, 13, 14, 15, 16,
                           kEmpty};
const Frames kTarget{14, 10, 12,  9, 16,
                      5, 15,  2, 13,  4,
                      6,  7, 11,  3,  8,
                           kEmpty};
/// Each place's neighbours.
const std::vector<std::vector<int>> cArr{
    {2, 6},     {1, 3, 7},       {2, 4, 8},       {3, 5, 9},       {4, 10},
    {1, 7, 11}, {2, 6, 8, 12},   {3, 7, 9, 13},   {4, 8, 10, 14},  {5, 9, 15},
    {6, 12},    {11, 7, 13, 16}, {12, 8, 14, 16}, {13, 9, 15, 16}, {10, 14},
                                 {13, 12, 14}};
// clang-format on

}  // namespace

GraphSlidePuzzle::GraphSlidePuzzle()
    : Puzzle({.places = "m", .start = hfrmArr, .target = kTarget, .winDelay = 200ms}) {}

void GraphSlidePuzzle::start() {
  for (int number = 1; number <= placeCount(); ++number) {
    control(place(number), On::kClick, [this, number] { fun2(number); });
  }
}

void GraphSlidePuzzle::fun2(int from) {
  const auto& neighbours = cArr[from - 1];
  // At the start place 16 is empty. A tap on 13 finds 16 among {12, 8, 14, 16}; a tap on 11 finds
  // no gap in {6, 12} and does nothing.
  const auto empty =
      std::ranges::find(neighbours, kEmpty, [this](int number) { return place(number).frame(); });
  if (empty == neighbours.end()) return;
  const int to = *empty;
  place(from).glow = mglow;
  // Each of the two pieces is sent to the other's home. The callback copies both numbers, so it
  // does not depend on this call's locals.
  move({{to, {home(from)}}, {from, {home(to)}}}, kMoveTime, [this, from, to] {
    relabel({from, to});
    clearGlows();
  });
}

}  // namespace puzzles
