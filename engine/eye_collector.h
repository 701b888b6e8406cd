// The Eye on the rooms: it counts the pieces found, and once complete leads to the welding.
#pragma once

#include "engine/level.h"

namespace engine {

class EyeCollector {
 public:
  explicit EyeCollector(Level& level) : level_(level) {}

  /// Sets up the Eye and the pieces of the room just entered.
  void enter(const ViewRule& room);

 private:
  void CountFun();
  /// Folds the Eye or its partner away, or back.
  void finobjfun(Clip& clicked);
  /// Plays the complete Eye's loop, which beckons, or rests it on its first frame. It plays only
  /// while the Eye is complete and shown, since only then does pressing it lead on.
  void beckon(bool beckons);
  void collect(Clip& piece, const EyeRule::Piece& rule);
  int count() const;
  bool complete() const { return count() == std::ssize(level_.table.eye->pieces); }

  Level& level_;
};

}  // namespace engine
