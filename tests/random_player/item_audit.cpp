/*
 * Checks that the items of a saved game add up. `readSlots` compares the two forms in which the
 * slots are stored and returns the items in slot order. `Audit` then holds them against the
 * level's table: an item that is held must have been taken, and one that was taken but is no
 * longer held needs a rule that accounts for it. Any contradiction is thrown as a Finding.
 */
#include "tests/random_player/item_audit.h"

#include <algorithm>
#include <set>

#include "tests/random_player/finding.h"

namespace tests::random_player {
namespace {

std::vector<save::Value> listIn(const save::Record& game, const std::string& key) {
  // A key that is absent or holds something else gives an empty list, so it reads like an empty
  // slot.
  const auto list = game.get(key).as<save::List>();
  return list ? list->items() : std::vector<save::Value>();
}

std::string itemCalled(int item) { return "item " + std::to_string(item); }

/// A record says twice what the slots hold: as a pair of lists, and as one list for each slot.
std::vector<int> readSlots(const save::Record& game) {
  const auto slots = listIn(game, "invShownHint");
  const auto items = listIn(game, "invFrameHint");
  if (slots.size() != items.size()) throw Finding("the lists of slots and of items differ");
  std::vector<int> held(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    const int slot = slots[i].toInt().value_or(0);
    // There are as many numbers as slots, so if each lies in range and none repeats, there is no
    // gap. Slots {1, 3} for two items fail because 3 is above 2, and {1, 1} because the first is
    // filled already.
    if (slot < 1 || slot > std::ssize(held) || held[slot - 1] != 0) {
      throw Finding("the slots have a gap");
    }
    held[slot - 1] = items[i].toInt().value_or(0);
    constexpr std::size_t kItemField = 2;
    const auto own = listIn(game, "inven" + std::to_string(slot));
    if (own.size() <= kItemField || own[kItemField] != items[i]) {
      throw Finding("the record is of two minds about slot " + std::to_string(slot));
    }
  }
  // With two items held, "inven3" must be empty.
  if (!listIn(game, "inven" + std::to_string(held.size() + 1)).empty()) {
    throw Finding("an item lies behind the last slot");
  }
  return held;
}

// `mayBeGone_` gathers the items whose absence a rule explains, and `check` compares it with the
// table's items at the end.
class Audit {
 public:
  // Keeps references only, so the record and the list must outlive the audit.
  Audit(const save::Record& game, const std::vector<int>& held) : game_(game), held_(held) {}

  void check(const engine::LevelTable& table) {
    for (const int item : held_) {
      if (!taken(item)) throw Finding(itemCalled(item) + " is held but was never taken");
      if (std::ranges::count(held_, item) > 1) throw Finding(itemCalled(item) + " is doubled");
    }
    // The drops, clips and views all have to be gone through before the search for lost items, or
    // an item spent by a later rule would be reported.
    for (const engine::DropRule& drop : table.drops) checkDrop(drop);
    for (const auto& [key, clip] : table.clips) checkClip(clip);
    for (const auto& [label, view] : table.views) {
      if (allSet(view.spentOnce)) mayBeGone_.insert(view.examines.begin(), view.examines.end());
    }
    for (const auto& [item, name] : table.itemNames) {
      if (gone(item) && !mayBeGone_.contains(item)) throw Finding(itemCalled(item) + " is lost");
    }
  }

 private:
  bool isSet(const std::string& flag) const { return game_.get(flag).toBool(); }
  bool allSet(const engine::Flags& flags) const {
    // An empty list must give false. `all_of` alone would say true, and items without any
    // condition would be excused.
    return !flags.empty() && std::ranges::all_of(flags, [this](auto& one) { return isSet(one); });
  }
  bool taken(int item) const { return isSet(engine::takenFlag(item)); }
  bool holds(int item) const { return std::ranges::count(held_, item) > 0; }
  bool gone(int item) const { return taken(item) && !holds(item); }

  /// Each item that is dropped sets one flag, whichever is next.
  void checkDrop(const engine::DropRule& drop) {
    // Such a drop leaves the item in its slot, so it neither counts nor excuses a loss.
    if (drop.keepsItem) return;
    const auto drops = std::ranges::count_if(drop.flags, [this](auto& one) { return isSet(one); });
    const auto given = std::ranges::count_if(drop.items, [this](int one) { return gone(one); });
    // Only the numbers can be compared, as a flag does not tell which item set it. Two flags set
    // with one item gone is a contradiction, and so is the reverse.
    if (drops != given) {
      throw Finding(drop.target + " has had " + std::to_string(drops) + " drops, but " +
                    std::to_string(given) + " of its items are gone");
    }
    mayBeGone_.insert(drop.items.begin(), drop.items.end());
  }

  void checkClip(const engine::ClipRule& clip) {
    for (const engine::Step& step : clip.steps) {
      // The item is excused only when all the flags of the step are set; until then its absence is
      // a loss.
      if (step.spends && allSet(step.spends->once)) mayBeGone_.insert(step.spends->item);
    }
    for (const engine::Reward& reward : clip.rewards) {
      // Nothing has been used up until the reward itself was taken. From then on its ingredients
      // must be out of the slots.
      if (reward.usesUp.empty() || !taken(reward.item)) continue;
      for (const int item : reward.usesUp) {
        if (holds(item)) throw Finding(itemCalled(item) + " is used up but still held");
        mayBeGone_.insert(item);
      }
    }
  }

  const save::Record& game_;
  const std::vector<int>& held_;
  std::set<int> mayBeGone_;
};

}  // namespace

std::vector<int> auditItems(const engine::LevelTable& table, const save::Record& game) {
  // Runs first, because the audit relies on a list without gaps. The first entry is the item in
  // slot 1.
  std::vector<int> held = readSlots(game);
  Audit(game, held).check(table);
  return held;
}

}  // namespace tests::random_player
