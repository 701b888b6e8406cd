// The rules of the owl box: which picture each cell shows, and which one belongs there.
#pragma once

#include <array>
#include <utility>

namespace levels::brenn_3 {

/// Cells count from 0, row by row. Any two may trade their pictures.
class OwlPattern {
 public:
  static constexpr int kCells = 16;

  int picture(int cell) const { return pictures_.at(cell); }
  bool inPlace(int cell) const { return picture(cell) == kTarget.at(cell); }
  bool solved() const { return pictures_ == kTarget; }
  void swap(int a, int b) { std::swap(pictures_.at(a), pictures_.at(b)); }

 private:
  using Pictures = std::array<int, kCells>;

  /// assets/brenn_3/boards.py cuts the owl so that it is whole in this order.
  static constexpr Pictures kTarget = {1, 5, 2, 8, 9, 10, 7, 4, 6, 3, 12, 11, 16, 14, 13, 15};

  Pictures pictures_ = {16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
};

}  // namespace levels::brenn_3
