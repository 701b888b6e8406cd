/*
 * Builds two runs through one level and works its two boards. otherWayRound() lists moves of its
 * own and then appends the whole of solution(). The mosaic is read from the clips and sorted by
 * swapping neighbours, so it needs no fixed starting layout, while the relief's pieces are dragged
 * straight to their slots.
 */
#include "tools/player/brenn_2.h"

#include <algorithm>

namespace player::brenn_2 {
namespace {

using namespace std::chrono_literals;

Move give(const std::string& view, int item) { return use(view, item, "hitmc"); }

Move solveToReward(const std::string& view, const std::string& flag, const Action& moves) {
  // The moves are copied into the lambda because it outlives this call. The action ends only once
  // "pt1" can be reached, which the moves alone do not wait for.
  return solve(view, flag, [moves](LevelPlayer& player) {
    moves(player);
    player.waitUntil([&] { return player->reaches("pt1"); });
  });
}

Move eyePiece(int room) {
  // Room 1 has pit 4, and room 4 has pit 1.
  const std::string piece = std::to_string(5 - room);
  return touch("main" + std::to_string(room), "obj_pit" + piece, "open" + piece);
}

Move leaveTheBarrow() {
  return finish([](LevelPlayer& player) {
    // The great door, once it is open, leads on to the way out.
    if (player.view() != "zoom23") {
      player.goTo("main4");
      player.tapAndWait("zoom21");
    }
    player->tap("way-out.mc");
  });
}

}  // namespace

// The board must be there to be read. Element 0 of the result is cell 1.
std::vector<int> mosaic(LevelPlayer& player) {
  const runtime::Clip& board = *player->thing("mc17").clip;
  std::vector<int> pictures;
  for (int cell = 1; cell <= 16; ++cell)
    pictures.push_back(board["i" + std::to_string(cell)].frame());
  return pictures;
}

void tapTiles(LevelPlayer& player, int first, int second) {
  for (const int cell : {first, second}) player->tap("mc17.i" + std::to_string(cell));
}

void sortMosaic(LevelPlayer& player) {
  // The board is read only here; afterwards this copy follows the swaps. It must hold each picture
  // from 1 to 16, or the search below would run off its end.
  std::vector<int> pictures = mosaic(player);
  for (int home = 0; home < 16; ++home) {
    // Sideways first and then up, which leaves the cells before `home` alone.
    for (int at = std::ranges::find(pictures, home + 1) - pictures.begin(); at != home;) {
      // A step goes to a neighbour in a grid four cells wide. For home 5, a picture at 15 goes to
      // 14 and 13 along its row, then up through 9 to 5.
      const int next = at % 4 == home % 4 ? at - 4 : at % 4 < home % 4 ? at + 1 : at - 1;
      // The pause comes before a swap and not after it, so no time passes once the last pair is
      // tapped.
      player->wait(1200ms);
      // Indices count from 0, cell names from 1.
      tapTiles(player, at + 1, next + 1);
      std::swap(pictures[at], pictures[next]);
      at = next;
    }
  }
}

// Piece r3 goes to the centre of q3. Both ends of the range are included.
void placePieces(LevelPlayer& player, int first, int last) {
  for (int piece = first; piece <= last; ++piece) {
    const std::string number = std::to_string(piece);
    player->drag(player->touchPoint("r" + number),
                 player->thing("q" + number).clip->stageBounds().centre());
  }
}

// A give needs its item taken earlier: 9 leads to 10, 13 to 14, and 14 to 15. Item 10 goes to
// zoom21 as soon as it is gained, while seven others wait for the end.
Walkthrough solution() {
  // clang-format off
  return {
      // The fire cup, and the sun chalice that its fire casts.
      take("zoom1", 1), give("zoom6", 1), take("zoom4", 4), give("zoom5", 4), take("zoom5", 5),
      give("zoom6", 5), take("zoom6", 6), take("zoom3", 3), give("iner1", 3), take("zoom2", 2),
      give("iner1", 2), take("iner1", 24), take("zoom7", 7), give("zoom8", 7), give("zoom8", 24),
      take("zoom8", 8),
      // The six tokens, and the moon cup.
      take("zoom9", 9), give("zoom10", 9), take("zoom10", 10), give("zoom21", 10),
      solveToReward("zoom54", "num4_Corrected", sortMosaic), take("zoom54", 11),
      give("zoom12", 11), take("zoom12", 12), take("zoom22", 22), give("zoom12", 22),
      take("zoom12", 23), take("zoom13", 13), give("zoom14", 13), take("zoom14", 14),
      give("zoom15", 14), take("zoom15", 15), take("zoom16", 16), give("zoom17", 16),
      take("zoom17", 17),
      solveToReward("zoom55", "num5_Corrected", [](LevelPlayer& one) { placePieces(one, 1, 9); }),
      take("zoom55", 18), give("zoom19", 18), take("zoom19", 19), eyePiece(1), eyePiece(2),
      eyePiece(3), eyePiece(4), touch("zoom53", "welding.mc", "open6"), take("zoom53", 20),
      give("zoom20", 20), take("zoom20", 21),
      // The great door.
      give("zoom21", 12), give("zoom21", 15), give("zoom21", 17), give("zoom21", 19),
      give("zoom21", 21), give("zoom21", 8), give("zoom21", 23), leaveTheBarrow()};
  // clang-format on
}

Walkthrough otherWayRound() {
  Walkthrough moves{eyePiece(4),
                    eyePiece(2),
                    eyePiece(3),
                    eyePiece(1),
                    touch("zoom53", "welding.mc", "open6"),
                    take("zoom53", 20),
                    skip("zoom55", "num5_Corrected"),
                    take("main4", 18),
                    skip("zoom54", "num4_Corrected"),
                    take("main2", 11)};
  // Each of these lies in the view of its own number.
  for (const int item : {22, 16, 13, 9, 7, 4, 3, 2, 1}) {
    moves.push_back(take("zoom" + std::to_string(item), item));
  }
  // zoom14 stands before zoom15 because the 14 it yields is used there; the other rows start from
  // items taken above. The first row names std::tuple to fix the type for the rest.
  for (const auto& [view, given, gained] : {std::tuple{"zoom20", 20, 21},
                                            {"zoom19", 18, 19},
                                            {"zoom17", 16, 17},
                                            {"zoom14", 13, 14},
                                            {"zoom15", 14, 15},
                                            {"zoom12", 11, 12},
                                            {"zoom10", 9, 10}}) {
    moves.insert(moves.end(), {give(view, given), take(view, gained)});
  }
  // Items 8 and 23 go to zoom21 as well, but nothing above gains them; the appended solution()
  // does. That copy also repeats moves already listed, such as taking item 1 from zoom1.
  for (const int token : {21, 19, 17, 15, 12, 10}) moves.push_back(give("zoom21", token));
  // What is left is done in the usual order.
  std::ranges::copy(solution(), std::back_inserter(moves));
  return moves;
}

}  // namespace player::brenn_2
