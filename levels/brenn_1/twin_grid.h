// The rules of the twin grid puzzle: two grids of tiles that flip with their neighbours.
#pragma once

#include <bitset>

namespace levels::brenn_1 {

/// Tiles are numbered from 1, row by row, the first grid before the second. A tile's state is 1 (a
/// sun) or 2 (a moon).
class TwinGrid {
 public:
  static constexpr int kColumns = 3;
  static constexpr int kRows = 5;
  static constexpr int kGridTiles = kColumns * kRows;
  static constexpr int kTiles = 2 * kGridTiles;

  int state(int tile) const { return moons_.test(tile - 1) ? 2 : 1; }
  bool solved() const { return moons_ == finalans; }
  void press(int tile) { moons_ ^= c51adj(tile); }

 private:
  using Tiles = std::bitset<kTiles>;

  /// The moons at the start and at the goal: all of the first grid, and all of the second.
  static constexpr unsigned long kOneGrid = (1UL << kGridTiles) - 1;
  static constexpr Tiles stpos{kOneGrid};
  static constexpr Tiles finalans{kOneGrid << kGridTiles};

  /// The tiles that a press flips: the tile and those beside, above and below it in its own grid.
  static Tiles c51adj(int tile) {
    const int index = tile - 1;
    const int column = index % kColumns;
    const int row = index % kGridTiles / kColumns;
    Tiles flipped;
    flipped.set(index);
    if (column > 0) flipped.set(index - 1);
    if (column < kColumns - 1) flipped.set(index + 1);
    if (row > 0) flipped.set(index - kColumns);
    if (row < kRows - 1) flipped.set(index + kColumns);
    return flipped;
  }

  Tiles moons_ = stpos;
};

}  // namespace levels::brenn_1
