// The base of a level's puzzles: the clip that a view's `puzzle` row names.
#pragma once

#include "engine/level.h"

namespace engine {

/// It is made anew at every showing of its view, after the view has been set up.
class LevelPuzzle : public Clip {
 public:
  /// Plays what follows a win. The engine calls it for a skip, with the flag already set.
  virtual void playSolvedRun() = 0;

 protected:
  /// The input lock, the state with `moveCount`, the bridge and the way to other views. It outlives
  /// the puzzle: work that must complete after the view is left can be given to its `gameMc`.
  Level& level() const;

  /// The flag that records this puzzle as solved.
  const std::string& solvedFlag() const;
  bool solved() const { return level().state.isSet(solvedFlag()); }
  void recordSolved() const { level().achieve(solvedFlag()); }

  /// Makes a click on `pickup` take the item, or hides it if that has been done.
  void offer(Clip& pickup, int item) const;
  /// Brings back the bar and the inventory that the view has hidden, and hides its walkthrough.
  void revealBar() const;
};

}  // namespace engine
