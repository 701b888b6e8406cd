/*
 * Slides tiles between 24 grid places and two pockets, and turns a tile by quarter turns while it
 * lies in a pocket. A place's frame tells which tile it holds, while the rotation is kept in the
 * picture inside the place, so each slide has to carry both. After a slide the arrows are worked
 * out anew from the empty places. The puzzle is solved when the tiles are in order and upright.
 */
#include "puzzles/pocket_slide_puzzle.h"

#include <array>
#include <cmath>

#include "puzzles/puzzle_book_mc.h"

namespace puzzles {
namespace {

constexpr int kTiles = 24;
constexpr int kEmpty = 25;
// A place number, unlike kEmpty, which is a frame; that both are 25 has no meaning.
constexpr int kLeftPocket = 25;
constexpr int kRightPocket = 26;
constexpr double kQuarterTurn = 90;
constexpr double kFullTurn = 360;
constexpr std::array kArrows{"up", "right", "down", "left"};

// clang-format off
/// Each place's neighbours in the order of kArrows; 0 where there is none.
constexpr int z2adj[][kArrows.size()]{
    {0, 2, 7, 0},    {0, 3, 8, 1},     {0, 4, 9, 2},     {0, 5, 10, 3},    {0, 6, 11, 4},    {0, 0, 12, 5},
    {1, 8, 13, 25},  {2, 9, 14, 7},    {3, 10, 15, 8},   {4, 11, 16, 9},   {5, 12, 17, 10},  {6, 0, 18, 11},
    {7, 14, 19, 0},  {8, 15, 20, 13},  {9, 16, 21, 14},  {10, 17, 22, 15}, {11, 18, 23, 16}, {12, 26, 24, 17},
    {13, 20, 0, 0},  {14, 21, 0, 19},  {15, 22, 0, 20},  {16, 23, 0, 21},  {17, 24, 0, 22},  {18, 0, 0, 23},
    {0, 7, 0, 0},    {0, 0, 0, 18}};
/// The start tiles, and their rotations.
const Frames z2Frmarry{ 7, 12,     17, 22,  6, 11,
                       13, 21, kEmpty, 14,  8, 16,
                       20,  3,      5, 10,  2, 23,
                        1,  9,      4, 15, 18, 19,
                       24, kEmpty};
// Listed by place, not by tile: place 2 starts with tile 12 at 270 degrees. The entries of places
// 9 and 26 go unused, because these start empty.
constexpr std::array z2Degre{  0, 270,  90, 180,   0, 180,
                              90, 270,   0, 180, 270,   0,
                             270,  90, 180,   0, 180,  90,
                             270,   0, 180, 270,   0, 270,
                              90,   0};
// clang-format on
/// The target, which leaves the pockets empty.
const Frames z2fin = inOrder(kTiles);

}  // namespace

PocketSlidePuzzle::PocketSlidePuzzle()
    : Puzzle({.places = "imc4.i", .start = z2Frmarry, .target = z2fin, .winDelay = 100ms}) {}

void PocketSlidePuzzle::start() {
  for (int from = 1; from <= placeCount(); ++from) {
    if (!isEmpty(from)) picture(from).pose.rotation = z2Degre[from - 1];
    for (int way = 0; const int to : z2adj[from - 1]) {
      // Arrows without a neighbour are wired too, with 0 as their target; z2checkNav() keeps them
      // hidden.
      place(from)[kArrows[way++]].on(On::kPress, [this, from, to] { z2Navfun(from, to); });
    }
  }
  (*this)["imc4.r1"].on(On::kPress, [this] { rotfun(kLeftPocket); });
  (*this)["imc4.r2"].on(On::kPress, [this] { rotfun(kRightPocket); });
  (*this)["reset_btn"].on(On::kPress, [this] { ancestor<PuzzleHostClip>().restart(); });
  z2checkNav();
}

bool PocketSlidePuzzle::isEmpty(int number) const { return place(number).frame() == kEmpty; }

void PocketSlidePuzzle::z2checkNav() {
  for (int from = 1; from <= placeCount(); ++from) {
    for (int way = 0; const int to : z2adj[from - 1]) {
      // The test for 0 must come before isEmpty(to), which would look up a place that does not
      // exist.
      place(from)[kArrows[way++]].visible = !isEmpty(from) && to != 0 && isEmpty(to);
    }
  }
}

void PocketSlidePuzzle::z2Navfun(int from, int to) {
  move({{from, {home(to)}}}, kMoveTime, [this, from, to] {
    // relabel() moves frames only, so the rotation is read before it and set on the new place
    // after it. Both must be done when this action returns, since move() then runs the win test.
    const double rotation = picture(from).pose.rotation;
    relabel({from, to});
    picture(to).pose.rotation = rotation;
    z2checkNav();
  });
}

void PocketSlidePuzzle::rotfun(int pocket) {
  if (isEmpty(pocket)) return;
  enablefalse();
  Clip& tile = picture(pocket);
  const double rotation = tile.pose.rotation + kQuarterTurn;
  tile.tween(kMoveTime, {.rotation = rotation}, [this, &tile, rotation] {
    // A turn from 270 ends at 360 and is stored as 0, which the exact comparison in isSolved()
    // relies on.
    tile.pose.rotation = std::fmod(rotation, kFullTurn);
    enabletrue();
    checkWin();
  });
}

bool PocketSlidePuzzle::isSolved() const {
  // Once this has passed, places 1 to 24 hold the 24 tiles, so the pockets are empty and need no
  // look.
  if (!Puzzle::isSolved()) return false;
  for (int number = 1; number <= kTiles; ++number) {
    if (picture(number).pose.rotation != 0) return false;
  }
  return true;
}

}  // namespace puzzles
