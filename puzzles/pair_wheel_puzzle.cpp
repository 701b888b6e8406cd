/*
 * Runs a board of twelve tokens on which two taps make a pair. The first tap waits in firstPick_;
 * a tap on another token locks input and starts two timed steps: the match test, which may change
 * the frames of the pair, and the turn, which drops the pick and carries the frames round a wheel.
 * The lock holds until the move that ends the chain releases it.
 */
#include "puzzles/pair_wheel_puzzle.h"

#include <algorithm>
#include <utility>

namespace puzzles {
namespace {

/// A matched token of kind k shows frame k + kKinds.
constexpr int kKinds = 6;
constexpr int kAtRest = 1;
constexpr int kPicked = 2;
constexpr Duration kMatchDelay = 200ms;
constexpr Duration kTurnDelay = 300ms;
constexpr runtime::Glow kTapGlow{.colour = 0xFFFFFF, .blur = 10};

const Frames puzz26array{1, 6, 6, 5, 5, 4, 4, 3, 3, 2, 2, 1};
/// The two rows, the six triangles between them, and the big ring through every place.
const std::vector<Cycle> puzz26arrWheel{
    {1, 2, 3, 4, 5, 6},
    {7, 8, 9, 10, 11, 12},
    {7, 1, 8},
    {8, 2, 9},
    {9, 3, 10},
    {10, 4, 11},
    {11, 5, 12},
    {12, 6, 7},
    {1, 2, 3, 4, 5, 6, 12, 11, 10, 9, 8, 7},
};

const Cycle& wheelThrough(int first, int second) {
  // The first wheel with both places wins, so the order of the list matters: 2 and 3 turn the
  // first row, though the big ring holds them too. Places 1 and 12 share only the big ring, which
  // holds every place and so keeps the search from ending empty.
  return *std::ranges::find_if(puzz26arrWheel, [=](const Cycle& wheel) {
    return std::ranges::count(wheel, first) > 0 && std::ranges::count(wheel, second) > 0;
  });
}

}  // namespace

PairWheelPuzzle::PairWheelPuzzle() : Puzzle({.places = "n", .start = puzz26array}) {}

void PairWheelPuzzle::start() {
  for (int token = 1; token <= placeCount(); ++token) {
    control(place(token), On::kClick, [this, token] { ClickCheckFun(token); });
  }
}

void PairWheelPuzzle::ClickCheckFun(int token) {
  clearGlows();
  place(token).glow = kTapGlow;
  indicator(token).gotoAndStop(kPicked);
  const int first = firstPick_.value_or(token);
  firstPick_ = first;
  if (first == token) return;

  enablefalse();
  if (wheelThrough(first, token) != puzz26arrWheel.back()) clearGlows();
  after(kMatchDelay, [this, first, token] { funROtate(first, token); });
}

void PairWheelPuzzle::funROtate(int first, int second) {
  const int kind = place(first).frame();
  const bool alike = kind == place(second).frame();
  for (const int token : {first, second}) {
    if (!alike) indicator(token).gotoAndStop(kAtRest);
    // A pair that matched earlier, say 8 and 8, still turns its wheel but keeps its frames.
    if (alike && kind <= kKinds) place(token).gotoAndStop(kind + kKinds);
  }
  after(kTurnDelay, [this, first, second] { rotateFunv(wheelThrough(first, second)); });
}

void PairWheelPuzzle::rotateFunv(const Cycle& wheel) {
  firstPick_.reset();
  clearGlows();
  turn(wheel);
}

bool PairWheelPuzzle::isSolved() const {
  return std::ranges::all_of(inOrder(placeCount()),
                             [this](int token) { return place(token).frame() > kKinds; });
}

}  // namespace puzzles
