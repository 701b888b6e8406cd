// The solved run that both of the barrow's boards share: it ends on the frame with the reward.
#pragma once

#include "engine/level.h"

namespace levels::brenn_2 {

/// Locks the level while the board plays, and calls `onRewardFrame` whenever it shows its last.
inline void scriptRewardBoard(engine::Clip& board, engine::Level& level,
                              runtime::Action onRewardFrame) {
  constexpr int kLockFrame = 2;
  constexpr int kUnlockFrame = 4;
  board.setFrameScript([&board, &level, onRewardFrame = std::move(onRewardFrame)](int frame) {
    if (frame == kLockFrame) level.enablefalse(board);
    if (frame == kUnlockFrame) level.enabletrue();
    if (frame == board.totalFrames()) onRewardFrame();
  });
}

}  // namespace levels::brenn_2
