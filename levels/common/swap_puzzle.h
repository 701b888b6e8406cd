// A puzzle whose tiles trade pictures, two taps at a time, until the pictures are in rising order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/level_puzzle.h"
#include "levels/common/tile_order.h"

namespace levels::common {

/// Its art holds `resetbtn` and a board. The board's frame 1 holds the tiles `i1`, `i2`…, each with
/// picture p on its frame p; its other frames are the solved run.
class SwapPuzzle : public engine::LevelPuzzle {
 public:
  /// What takes no input while a pair of tiles is dealt with.
  enum class Locks { kLevel, kPuzzle };

  struct Options {
    std::string board;
    TileOrder start;
    runtime::Glow selectionGlow;
    Locks locks;
    /// From the win to the solved run.
    runtime::Duration winDelay;
  };

  /// Ends all play on the tiles, and plays the board from frame 2.
  void playSolvedRun() override;

 protected:
  explicit SwapPuzzle(Options options) : options_(std::move(options)) {}

  engine::Clip& board() const { return (*this)[options_.board]; }
  /// Lays out the start and lets the player at it. Call it from onAdded().
  void startPlay();

 private:
  void reset();
  void select(int cell);
  void reject();
  void swap(int a, int b);
  void win();
  void endPlay();
  void dropMove();
  void showTiles();
  engine::Clip& tile(int cell) const;
  void holdInput(bool held);

  const Options options_;
  TileOrder order_;
  /// Where each tile rests.
  std::vector<runtime::Point> homes_;
  std::optional<int> selected_;
  runtime::Timer landing_;
  /// Taps are ignored while it is pending.
  runtime::Timer moveEnd_;
  runtime::Timer solvedRun_;
};

}  // namespace levels::common
