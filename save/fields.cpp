/*
 * Turns stored values into flags, texts, level lists and completion marks. Reading leaves the
 * record as it is; a change to a list or map fetches the stored one, or a new one with the
 * defaults, alters it and stores it back.
 */
#include "save/fields.h"

namespace save {

bool Flag::get() const {
  const Value value = stored();
  return value.isSet() ? value.toBool() : fallback_;
}

FlagFamily::FlagFamily(const Record& record, const std::string& prefix, int count) {
  for (int number = 1; number <= count; ++number) {
    // Key cannot be copied or moved, so the flags are built in place in a deque, which does not
    // move them as it grows.
    flags_.emplace_back(record, prefix + std::to_string(number));
  }
}

std::string Text::get() const {
  const auto text = stored().toText();
  return text && (!check_ || check_(*text)) ? *text : fallback_;
}

std::vector<int> LevelList::get() const {
  const List entries = list();
  std::vector<int> levels;
  for (const Value& entry : entries.items()) {
    if (const auto level = entry.toInt()) levels.push_back(*level);
  }
  return levels;
}

bool LevelList::contains(int level) const { return std::ranges::count(get(), level) > 0; }

void LevelList::append(int level) {
  // Without a stored list this starts from the defaults, so with 3 default levels, appending 5
  // stores 1, 2, 3, 5.
  const List entries = list();
  entries.items().emplace_back(level);
  store(entries);
}

void LevelList::appendIfMissing(int level) {
  if (!contains(level)) append(level);
}

List LevelList::list() const {
  if (const auto entries = stored().as<List>()) return *entries;
  List entries;
  for (int level = 1; level <= defaultLevels_; ++level) entries.items().emplace_back(level);
  return entries;
}

std::string levelKey(int level) { return "Game" + std::to_string(level); }

bool CompletionMap::contains(int level) const { return map().get(levelKey(level)).toBool(); }

void CompletionMap::add(int level) {
  const Record levels = map();
  levels.set(levelKey(level), true);
  store(levels);
}

int CompletionMap::countUpTo(int lastLevel) const {
  int count = 0;
  for (int level = 1; level <= lastLevel; ++level) count += contains(level);
  return count;
}

}  // namespace save
