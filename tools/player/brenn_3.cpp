/*
 * Puts together two runs through one level from shared stretches, and solves its two swapping
 * boards. Stretches yield items that later ones use, so they may change places only where no item
 * is needed sooner than it is gained. A Board reads the pictures on show once, works out the swaps
 * on its own copy and taps them as it goes.
 */
#include "tools/player/brenn_3.h"

#include <algorithm>

namespace player::brenn_3 {
namespace {

using namespace std::chrono_literals;

Walkthrough joined(std::initializer_list<Walkthrough> stretches) {
  Walkthrough moves;
  for (const Walkthrough& one : stretches) moves.insert(moves.end(), one.begin(), one.end());
  return moves;
}

// Items 2, 3, 4 and 5 must all be in hand; 6 is taken once they are placed.
Walkthrough turnTheBowl() {
  return {use("zoom6", 5, "gyrel"), use("zoom6", 3, "gyrel"), use("zoom6", 2, "gyrel"),
          use("zoom6", 4, "gyrel"), take("zoom6", 6)};
}

Walkthrough makeTheSplint() { return {use("zoom9", 7, "sponge"), take("zoom9", 9)}; }

// Needs the 9 from makeTheSplint(). Item 10 is used once more in flyTheBalloon(), so this has to
// come before it.
Walkthrough burnTheBrambles() {
  return {use("iner1", 9, "bowl"), take("iner1", 10), use("main2", 10, "tor", "obj_hit10")};
}

// Two of the pits are in main3. Item 13 from here is what flyTheBalloon() begins with.
Walkthrough forgeTheWorm() {
  return {touch("main1", "obj_pit4", "open4"),    touch("main2", "obj_pit3", "open3"),
          touch("main3", "obj_pit2", "open2"),    touch("main3", "obj_pit1", "open1"),
          touch("zoom53", "welding.mc", "open6"), take("zoom53", 13)};
}

Walkthrough findTheCrucible() {
  return {take("zoom14", 14), use("zoom15", 14, "a"), take("zoom15", 15)};
}

// Needs 13 and 10. Both runs put 11 and 12 into bowl2 before this adds 13.
Walkthrough flyTheBalloon() {
  return {use("iner2", 13, "bowl2"),          take("iner2", 16), take("zoom16", 17),
          use("iner3", 17, "bowl3"),          take("iner3", 18), use("zoom17", 18, "b"),
          use("zoom17", 10, "b", "obj_hit30")};
}

// Item 20 leads to 21, and 21 to 22, which both runs then use at iner4 to get the 23 for
// gildTheEgg().
Walkthrough brewTheGilding() {
  return {take("zoom19", 20),        take("zoom19", 29, "pt2"), take("zoom19", 30, "pt3"),
          use("iner5", 20, "glass"), take("iner5", 21),         use("iner6", 21, "tube"),
          take("iner6", 22)};
}

Walkthrough findTheTube() {
  return {take("zoom21", 25), use("zoom22", 25, "fea"), take("zoom22", 31)};
}

// Both runs have used 27 on the drum before 23 goes there. It ends with finish(), so it has to be
// the last stretch.
Walkthrough gildTheEgg() {
  return {use("zoom23", 23, "drum"), take("zoom23", 28), use("zoom24", 28, "c"),
          finish([](LevelPlayer& player) { player.goTo("zoom24"); })};
}

}  // namespace

// Both lists hold each number from 1 to 16 once. Swaps only reorder pictures, so solve() can reach
// a goal only if it holds exactly the pictures that the board shows.
const Board kOwlBox = {"n",
                       {16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
                       {1, 5, 2, 8, 9, 10, 7, 4, 6, 3, 12, 11, 16, 14, 13, 15},
                       750ms};
// Picture 11 occurs twice in both lists. solve() compares pictures and not tiles, so either of the
// two will do in either place.
const Board kPodBox = {"puzz.i",
                       {11, 1, 11, 2, 10, 3, 9, 4, 8, 5, 7, 6},
                       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11},
                       1150ms};

// The length of the goal decides how many tiles are read. Places count from 1, so place 1 becomes
// element 0.
std::vector<int> Board::pictures(LevelPlayer& player) const {
  std::vector<int> shown;
  for (int place = 1; place <= std::ssize(goal); ++place) {
    shown.push_back(player->thing(tile(place)).clip->frame());
  }
  return shown;
}

// Returns right after the second tap, so that a caller can act while the swap is still under way;
// swap() adds the wait.
void Board::beginSwap(LevelPlayer& player, int a, int b) const {
  player->tap(tile(a));
  player->tap(tile(b));
}

void Board::swap(LevelPlayer& player, int a, int b) const {
  beginSwap(player, a, b);
  player->wait(swapTime);
}

void Board::solve(LevelPlayer& player) const {
  std::vector<int> shown = pictures(player);
  // Settles the cells from first to last, which is why the search for a picture starts at `cell`.
  // With 1, 2, 3 shown and 3, 1, 2 wanted, it swaps places 1 and 3, then 2 and 3. A board that
  // already matches gets no tap.
  for (int cell = 0; shown != goal; ++cell) {
    if (shown[cell] == goal[cell]) continue;
    const auto other = std::find(shown.begin() + cell, shown.end(), goal[cell]);
    std::swap(shown[cell], *other);
    beginSwap(player, cell + 1, static_cast<int>(other - shown.begin()) + 1);
    // Leaves before the wait, so no time passes after the winning tap.
    if (shown == goal) return;
    player->wait(swapTime);
    // Once the moves are used up, more are offered after each one.
    if (player->reaches("mcMovePuzzle.btnClose")) player->tap("mcMovePuzzle.btnClose");
  }
}

// Item 24 leads to 27 and item 22 to 23, and the drum takes both, so these trades stand between
// brewTheGilding() and gildTheEgg().
Walkthrough solution() {
  return joined({
      {touch("main1", "door", "num1_Corrected"), take("zoom1", 1), take("zoom7", 7),
       touch("main1", "obj_pit4", "open4"), use("main1", 1, "door")},
      {solve("zoom54", "num4_Corrected", [](LevelPlayer& player) { kOwlBox.solve(player); }),
       take("zoom5", 5), take("zoom3", 3), take("zoom3", 2, "pt2"), take("zoom4", 4),
       take("zoom12", 12), touch("zoom11", "opener", "num2_Corrected"), take("zoom11", 11),
       touch("main2", "obj_pit3", "open3")},
      makeTheSplint(),
      turnTheBowl(),
      burnTheBrambles(),
      {solve("zoom55", "num5_Corrected", [](LevelPlayer& player) { kPodBox.solve(player); }),
       take("zoom18", 19), take("zoom20", 24)},
      forgeTheWorm(),
      findTheCrucible(),
      {use("iner2", 11, "bowl2"), use("iner2", 12, "bowl2")},
      flyTheBalloon(),
      findTheTube(),
      brewTheGilding(),
      {use("iner4", 22, "stick"), take("iner4", 23), use("iner7", 24, "eggs"), take("iner7", 27),
       use("zoom23", 27, "drum")},
      gildTheEgg(),
  });
}

// Both boards are skipped, zoom55 only near the end. The drum gets 27 before 22 has even been
// made, yet 23 still follows it, as in solution().
Walkthrough roundaboutSolution() {
  return joined({
      {take("zoom1", 1), touch("main1", "door", "num1_Corrected"), use("main1", 1, "door")},
      {take("zoom4", 4), take("zoom3", 2, "pt2"), take("zoom3", 3),
       skip("zoom54", "num4_Corrected"), take("zoom5", 5)},
      turnTheBowl(),
      {take("zoom7", 7)},
      makeTheSplint(),
      burnTheBrambles(),
      findTheCrucible(),
      // The casket can also be opened and emptied from the view beside it.
      {touch("zoom10", "opener", "num2_Corrected"), take("zoom10", 11, "opener"),
       use("iner2", 11, "bowl2"), take("zoom12", 12), use("iner2", 12, "bowl2")},
      forgeTheWorm(),
      flyTheBalloon(),
      findTheTube(),
      {take("zoom20", 24), use("iner7", 24, "eggs"), take("iner7", 27), use("zoom23", 27, "drum")},
      brewTheGilding(),
      {skip("zoom55", "num5_Corrected"), take("zoom18", 19), use("iner4", 22, "stick"),
       take("iner4", 23)},
      gildTheEgg(),
  });
}

}  // namespace player::brenn_3
