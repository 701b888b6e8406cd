/*
 * Reads and writes the level's save record through typed accessors. Views, items and the time are
 * checked on reading and fall back to a default or are dropped, so callers need not check them
 * again. Changes to the inventory read the whole list with items(), alter it and write it back
 * with writeItems(), which closes gaps.
 */
#include "engine/level_state.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr const char* kSlotNumbers = "invShownHint";
constexpr const char* kItemNumbers = "invFrameHint";

}  // namespace

void LevelState::sharedfun(const save::Record& record) {
  record_ = record;
  if (!saved()) resets();
}

void LevelState::resets() {
  record_ = save::Record();
  volumse = 1;
}

bool LevelState::checkvariables(const Flags& flags) const {
  return !flags.empty() && std::ranges::all_of(flags, [this](auto& flag) { return isSet(flag); });
}

int LevelState::timeCount() const {
  return std::max(0, record_.get("timeCount").toInt().value_or(0));
}

void LevelState::countSecond() {
  // Capping before the addition prevents an overflow: a count at the largest int stays there.
  record_.set("timeCount", std::min(timeCount(), std::numeric_limits<int>::max() - 1) + 1);
  markSaved();
}

const ViewRule* LevelState::recordedView(const char* key) const {
  const ViewRule* view = table_.view(record_.get(key).toText().value_or(""));
  const bool isIntro = view && table_.intro && table_.intro->view == view->label;
  // Null for a missing or unknown label, an unrecorded view or the intro's view; the callers then
  // fall back to kFirstRoom.
  return view && view->recorded && !isIntro ? view : nullptr;
}

std::string LevelState::currentlabel() const {
  const ViewRule* view = recordedView("labelname");
  return view ? view->label : kFirstRoom;
}

std::string LevelState::fram() const {
  const ViewRule* view = recordedView("fram");
  return view && view->kind == ViewRule::Kind::kRoom ? view->label : kFirstRoom;
}

void LevelState::recordView(const ViewRule& view) {
  if (!view.recorded) return;
  record_.set("labelname", view.label);
  if (view.label != kFirstRoom) markSaved();
  // The room is kept only if some view of the level leads back to the last room.
  const auto leadsToLastRoom = [](auto& entry) { return entry.second.back == ViewRule::kLastRoom; };
  if (view.kind == ViewRule::Kind::kRoom && std::ranges::any_of(table_.views, leadsToLastRoom)) {
    record_.set("fram", view.label);
  }
}

std::vector<int> LevelState::items() const {
  const auto slots = record_.get(kSlotNumbers).as<save::List>().value_or(save::List());
  const auto numbers = record_.get(kItemNumbers).as<save::List>().value_or(save::List());
  // Orders the items by slot, however the lists are ordered: slots [2, 1] with numbers [7, 5] give
  // 5, 7.
  std::multimap<int, int> bySlot;
  for (std::size_t i = 0; i < std::min(slots.items().size(), numbers.items().size()); ++i) {
    const int slot = slots.items()[i].toInt().value_or(0);
    const int item = numbers.items()[i].toInt().value_or(0);
    if (slot >= 1 && slot <= kSlots && table_.itemNames.contains(item)) bySlot.emplace(slot, item);
  }
  std::vector<int> items;
  for (const auto& [slot, item] : bySlot) {
    if (std::ranges::count(items, item) == 0) items.push_back(item);
  }
  return items;
}

void LevelState::SetFrame(int item) {
  std::vector<int> held = items();
  // An item already held moves to the front instead of appearing twice: adding 5 to [3, 5] gives
  // [5, 3].
  std::erase(held, item);
  held.insert(held.begin(), item);
  writeItems(held, true);
}

void LevelState::rearrange(int item) {
  std::vector<int> held = items();
  if (std::erase(held, item) > 0) writeItems(held, false);
}

void LevelState::writeItems(const std::vector<int>& items, bool lastSlotFirst) {
  const save::List slots;
  const save::List numbers;
  for (int slot = 1; slot <= kSlots; ++slot) {
    const std::string key = "inven" + std::to_string(slot);
    // Slots past the last item are emptied, so nothing of a longer inventory remains.
    if (slot > std::ssize(items)) {
      record_.set(key, save::List());
      continue;
    }
    const int item = items[slot - 1];
    record_.set(key, save::List{true, true, item, "i" + std::to_string(item)});
    slots.items().emplace_back(slot);
    numbers.items().emplace_back(item);
  }
  // Both lists are reversed together, because items() pairs them by index.
  if (lastSlotFirst) {
    std::ranges::reverse(slots.items());
    std::ranges::reverse(numbers.items());
  }
  record_.set(kSlotNumbers, slots);
  record_.set(kItemNumbers, numbers);
}

}  // namespace engine
