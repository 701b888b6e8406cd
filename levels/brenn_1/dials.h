// The rules of a row of six dials, each of which steps round through its positions.
#pragma once

#include <array>

namespace levels::brenn_1 {

/// Dials and positions are numbered from 1, like the clips and frames that show them.
class Dials {
 public:
  static constexpr int kCount = 6;
  using Positions = std::array<int, kCount>;

  constexpr Dials(int positions, Positions start, Positions target)
      : positions_(positions), start_(start), target_(target), now_(start) {}

  int position(int dial) const { return now_.at(dial - 1); }
  bool atTarget(int dial) const { return position(dial) == target_.at(dial - 1); }
  bool solved() const { return now_ == target_; }

  void turn(int dial) { now_.at(dial - 1) = position(dial) % positions_ + 1; }
  void reset() { now_ = start_; }

 private:
  int positions_;
  Positions start_;
  Positions target_;
  Positions now_;
};

}  // namespace levels::brenn_1
