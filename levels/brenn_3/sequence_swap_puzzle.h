// The seed-pod box: twelve tiles, swapped until they show an acorn growing into a tree.
#pragma once

#include "levels/common/swap_puzzle.h"

namespace levels::brenn_3 {

class SequenceSwapPuzzle : public common::SwapPuzzle {
 public:
  SequenceSwapPuzzle();

 private:
  void onAdded() override;
};

}  // namespace levels::brenn_3
