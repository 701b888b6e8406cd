// How far the player has got in a level: `Data_1`, `Data_2` and `Data_3` are each one of these.
#pragma once

#include <string>
#include <vector>

#include "engine/level_table.h"
#include "save/value.h"

namespace engine {

/// A typed view onto the level's save record (`LevelSaveObject`), which the shell owns. Whatever
/// the record holds, what is read from here is valid for the level.
class LevelState {
 public:
  static constexpr int kSlots = 49;

  explicit LevelState(const LevelTable& table) : moveCount(table.moves), table_(table) {}

  const save::Record& record() const { return record_; }
  /// Takes a record over if it holds a game in progress, and otherwise starts from an empty one.
  void sharedfun(const save::Record& record);
  /// Back to the start, on a new record. `moveCount` is kept.
  void resets();

  /// Whether a game is in progress.
  bool saved() const { return record_.get("saved").isSet(); }
  void markSaved() { record_.set("saved", "saved"); }

  bool isSet(const std::string& flag) const { return record_.get(flag).toBool(); }
  void set(const std::string& flag) { record_.set(flag, true); }
  /// False for no flags at all.
  bool checkvariables(const Flags& flags) const;

  int timeCount() const;
  void countSecond();

  /// The view to resume in.
  std::string currentlabel() const;
  /// The room shown last.
  std::string fram() const;
  void recordView(const ViewRule& view);
  void recordHints() { record_.set("arrShownHint", save::List()); }

  /// The items held, from slot 1 on.
  std::vector<int> items() const;
  /// Puts an item into slot 1.
  void SetFrame(int item);
  /// Takes an item out, if it is held, and closes the gap.
  void rearrange(int item);
  /// Writes the slots anew, without gaps.
  void restore() { writeItems(items(), false); }

  // Not saved.
  double volumse = 1;
  int moveCount;

 private:
  const ViewRule* recordedView(const char* key) const;
  void writeItems(const std::vector<int>& items, bool lastSlotFirst);

  const LevelTable& table_;
  save::Record record_;
};

}  // namespace engine
