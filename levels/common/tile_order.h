// The rules of the two-tap swap: which picture each cell shows, and which cells may trade theirs.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace levels::common {

/// Cells count from 0, row by row.
struct TileOrder {
  std::vector<int> pictures;
  /// If set, the cells form a grid this wide and only those that share an edge may swap.
  std::optional<int> neighbourColumns;

  bool maySwap(int a, int b) const {
    if (!neighbourColumns) return a != b;
    const int width = *neighbourColumns;
    return std::abs(a / width - b / width) + std::abs(a % width - b % width) == 1;
  }
  void swap(int a, int b) { std::swap(pictures.at(a), pictures.at(b)); }
  bool solved() const { return std::ranges::is_sorted(pictures); }
};

}  // namespace levels::common
