/*
 * Keeps the one record that the save fields look onto, from loading to storing. A usable record
 * comes in through retriveDatas1(), which fills in missing lists, and another through
 * carryAlong(), which sets it aside. recordToStore() then merges both into a fresh record, so that
 * carried keys never enter the live one.
 */
#include "save/save_object.h"

#include <utility>

#include "platform/utf8.h"

namespace save {
namespace {

constexpr int kLastLevelWithOldKeys = 51;

}  // namespace

bool SaveObject::isLanguageKey(const std::string& text) {
  return platform::languageIndex(text) != 0;
}

bool SaveObject::isLanguageIndex(const std::string& text) {
  const int index = Value(text).toInt().value_or(0);
  // Comparing with the index's own digits refuses other spellings of a number, such as "03" or
  // "3.5".
  return index >= 1 && index <= platform::kLanguageCount && text == std::to_string(index);
}

bool SaveObject::isPlayerName(const std::string& text) {
  return std::cmp_less_equal(platform::countCharacters(text), kMaxNameCharacters);
}

bool SaveObject::isUsable(const Record& record) { return record.has(kCoinsKey); }

void SaveObject::retriveDatas1(Record record) {
  // The record goes in first, because the rebuilding below looks for the old keys in it.
  sharedobj3_ = std::move(record);
  carried_ = Record();
  unfiledGames_.clear();

  rebuildFromOldKeys(arrWalkthroughEnabled, "isWalkthroughEnabled_level_id_");
  rebuildFromOldKeys(arrIsAlreadyEntered, "isAllreadyEnter_level_");
  rebuildFromOldKeys(isWaitingTimeArr, "isWaitingTimeRemove_level_");
  for (int level = 1; level <= kLevelsOnMap; ++level) isWaitingTimeArr.appendIfMissing(level);
}

// Early versions kept one key per level in place of each list.
void SaveObject::rebuildFromOldKeys(LevelList& list, const std::string& oldKeyPrefix) {
  if (list.present()) return;
  // 0 stands for no level. Old keys for levels 7 and 9 give the list 0, 7, 9.
  list.append(0);
  for (int level = 1; level <= kLastLevelWithOldKeys; ++level) {
    // The key's presence counts, whatever its value.
    if (sharedobj3_.has(oldKeyPrefix + std::to_string(level))) list.append(level);
  }
}

void SaveObject::carryAlong(const Record& record) {
  sharedobj3_ = Record();
  carried_ = record;
}

Record SaveObject::recordToStore() {
  // Writes the coins even when they are only the default, since isUsable() refuses a record
  // without them.
  totalCoins = totalCoins.get();
  Record record;
  record.members() = sharedobj3_.members();
  // insert() skips keys that are already there, so the game's own values win over carried ones.
  record.members().insert(carried_.members().begin(), carried_.members().end());
  return record;
}

Record SaveObject::Game(int level) {
  if (const auto filed = sharedobj3_.get(levelKey(level)).as<Record>()) return *filed;
  return unfiledGames_[level];
}

void SaveObject::setGame(int level, Record record) {
  sharedobj3_.set(levelKey(level), std::move(record));
  unfiledGames_.erase(level);
}

}  // namespace save
