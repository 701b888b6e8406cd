// The ossuary's mosaic: sixteen tiles, put in order by swapping neighbours. It gives the eye.
#pragma once

#include "levels/common/swap_puzzle.h"

namespace levels::brenn_2 {

class NeighbourSwapPuzzle : public common::SwapPuzzle {
 public:
  NeighbourSwapPuzzle();

 private:
  void onAdded() override;
};

}  // namespace levels::brenn_2
