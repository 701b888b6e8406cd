/*
 * Plays one level in two orders. Some helpers work a board through the player at once, others
 * build lists of moves; solution() and otherWayRound() join the lists into complete runs and pass
 * board helpers on as actions. Items are plain numbers, and one must be taken before a move can
 * use it, so the order of the lists carries the dependencies.
 */
#include "tools/player/brenn_1.h"

#include <algorithm>

namespace player::brenn_1 {
namespace {

void tapRepeatedly(LevelPlayer& player, const std::string& name, int times) {
  while (times-- > 0) player->tap(name);
}

// The single action for zoom55 in solution(): six lamps, then six rotors.
void solveCabinet(LevelPlayer& player) {
  lightLamps(player);
  setRotors(player);
}

void readBook(LevelPlayer& player) {
  player.goTo("iner6");
  player->tap("mcBook");
}

Walkthrough joined(std::initializer_list<Walkthrough> stretches) {
  Walkthrough moves;
  for (const Walkthrough& some : stretches) moves.insert(moves.end(), some.begin(), some.end());
  return moves;
}

/// Drops the items on a target and takes its reward.
Walkthrough trade(const std::string& view, const std::string& target,
                  std::initializer_list<int> items, int reward) {
  // trade("zoom31", "box5", {7, 8}, 21) becomes three moves: use 7, use 8, take 21. The items must
  // be in hand by then.
  Walkthrough moves;
  for (const int item : items) moves.push_back(use(view, item, target));
  moves.push_back(take(view, reward));
  return moves;
}

// The four pits come before the welding. Item 34 from here is one of the four that box10 takes.
Walkthrough forgeMoon() {
  return joined({collectEyes(), {touch("zoom53", "welding.mc", "open6"), take("zoom53", 34)}});
}

}  // namespace

void lightLamps(LevelPlayer& player) {
  int knob = 0;
  // Knob n1 is tapped once and then "b" twice, n2 once and then "b" three times, and so on. These
  // are counts of taps and not positions, so they hold only for an untouched board.
  for (const int turns : {2, 3, 4, 1, 3, 4}) {
    player->tap("n" + std::to_string(++knob));
    tapRepeatedly(player, "b", turns);
  }
}

void setRotors(LevelPlayer& player) {
  int rotor = 0;
  // Here the rotor itself takes the taps: r1 one, r2 three, and so on to r6 with two.
  for (const int turns : {1, 3, 4, 6, 6, 2}) {
    tapRepeatedly(player, "r" + std::to_string(++rotor), turns);
  }
}

void pressTiles(LevelPlayer& player, std::initializer_list<int> tiles) {
  for (const int tile : tiles) player->tap("puzz1.i" + std::to_string(tile));
}

void flipTiles(LevelPlayer& player) {
  pressTiles(player, {1, 2, 4, 5, 12, 13, 16, 17, 19, 20, 27, 28});
}

Walkthrough openDoor() { return {take("zoom3", 3), use("zoom4", 3, "door")}; }

// Views and pits are numbered in opposite directions: main1 has pit 4 and main4 has pit 1.
Walkthrough collectEyes() {
  return {touch("main1", "obj_pit4", "open4"), touch("main2", "obj_pit3", "open3"),
          touch("main3", "obj_pit2", "open2"), touch("main4", "obj_pit1", "open1")};
}

// The trades feed each other: 11 gives 12, 10 and 12 give 13, and 9, 13, 15 and 20 give 22, which
// box10 needs. A trade moved ahead of one that feeds it would lack an item.
Walkthrough solution() {
  return joined({
      {take("zoom1", 1), take("zoom2", 2)},
      openDoor(),
      {solve("zoom54", "num4_Corrected", flipTiles), take("zoom5", 4), take("zoom5", 5, "pt11")},
      trade("zoom8", "box1", {4}, 6),
      trade("iner1", "box12", {5}, 7),
      {take("zoom12", 8)},
      trade("zoom31", "box5", {7, 8}, 21),
      {take("zoom13", 9), take("zoom20", 14), take("zoom14", 10), take("zoom15", 11)},
      trade("zoom16", "box2", {11}, 12),
      trade("zoom21", "box4", {14}, 15),
      trade("zoom18", "box3", {10, 12}, 13),
      {take("zoom19", 20)},
      trade("zoom33", "box6", {9, 13, 15, 20}, 22),
      {take("zoom35", 23)},
      trade("zoom36", "box7", {23}, 24),
      trade("zoom38", "box8", {24}, 25),
      {take("zoom40", 26), take("zoom43", 28)},
      trade("iner3", "box14", {26}, 27),
      trade("zoom44", "box9", {28}, 29),
      trade("iner4", "box15", {27}, 30),
      forgeMoon(),
      trade("zoom48", "box10", {21, 22, 30, 34}, 31),
      trade("zoom50", "box11", {1, 6, 31}, 32),
      {take("zoom23", 16), solve("zoom55", "num5_Corrected", solveCabinet), take("zoom24", 17)},
      trade("iner2", "box13", {17}, 18),
      {take("zoom28", 19)},
      trade("iner5", "box16", {32}, 33),
      {finish(readBook, "iner6")},
  });
}

// Lists of several items are reversed, such as {8, 7} for box5, but a trade still follows those
// that feed it: box12 yields the 7 before box5 needs it. Item 34 is taken near the start and kept
// until box10.
Walkthrough otherWayRound() {
  return joined({
      openDoor(),
      forgeMoon(),
      {take("zoom28", 19), take("zoom23", 16), take("zoom35", 23), take("zoom19", 20),
       take("zoom15", 11), take("zoom14", 10), take("zoom43", 28), take("zoom40", 26),
       take("zoom20", 14), take("zoom13", 9), take("zoom12", 8), take("zoom2", 2),
       take("zoom1", 1)},
      {skip("zoom55", "num5_Corrected"), take("zoom24", 17)},
      {skip("zoom54", "num4_Corrected"), take("zoom5", 5, "pt11"), take("zoom5", 4)},
      trade("iner2", "box13", {17}, 18),
      trade("zoom44", "box9", {28}, 29),
      trade("zoom36", "box7", {23}, 24),
      trade("zoom38", "box8", {24}, 25),
      trade("iner3", "box14", {26}, 27),
      trade("iner4", "box15", {27}, 30),
      trade("zoom21", "box4", {14}, 15),
      trade("zoom16", "box2", {11}, 12),
      trade("zoom18", "box3", {12, 10}, 13),
      trade("zoom33", "box6", {20, 15, 13, 9}, 22),
      trade("iner1", "box12", {5}, 7),
      trade("zoom31", "box5", {8, 7}, 21),
      trade("zoom8", "box1", {4}, 6),
      trade("zoom48", "box10", {34, 30, 22, 21}, 31),
      trade("zoom50", "box11", {31, 6, 1}, 32),
      trade("iner5", "box16", {32}, 33),
      {finish(readBook, "iner6")},
  });
}

}  // namespace player::brenn_1
