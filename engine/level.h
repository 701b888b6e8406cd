// What every part of the engine shares for one loaded level: timeline, tables, state and bridge.
#pragma once

#include <string>
#include <string_view>

#include "engine/common_code.h"
#include "engine/level_state.h"
#include "engine/level_table.h"
#include "runtime/clip.h"

namespace engine {

using runtime::Clip;
using runtime::On;

class Level {
 public:
  Level(Clip& timeline, LevelTable tables, CommonCode& bridge)
      : gameMc(timeline), table(std::move(tables)), objCommon(bridge) {}

  Clip& gameMc;
  const LevelTable table;
  LevelState state{table};
  CommonCode& objCommon;

  /// Null on the title, the instructions and the completion view.
  const ViewRule* view() const { return table.view(gameMc.label()); }
  /// Shows a label, or the view that it redirects to.
  void show(std::string_view label);

  /// Writes the save file. Call it when a step of progress is wholly in the state.
  void store();
  /// Sets a flag as such a step.
  void achieve(const std::string& flag);
  /// Starts over on an empty record, and stores that.
  void clean();

  /// Locks all input of the level, until enabletrue() or the end of `holder`.
  void enablefalse(const runtime::Owner& holder) { gameMc.lockInput(holder); }
  void enabletrue() { gameMc.unlockInput(); }

  /// Plays an effect of the package, if effects are on.
  void playsound(const std::string& effect) const;
  void stopAllSounds() const;

 private:
  int redirects_ = 0;
};

}  // namespace engine
