/*
 * Treats a record's members that hold true as flags and demands that none of them vanish between
 * two states of the save. Both audits hand their records to requireKept, which throws Finding for
 * the first flag that flagsOnlyIn reports; new flags are never faulted.
 */
#include "tests/random_player/progress_audit.h"

#include "tests/random_player/finding.h"

namespace tests::random_player {
namespace {

void requireKept(const save::Record& before, const save::Record& after, const std::string& prefix) {
  const auto lost = flagsOnlyIn(before, after, prefix);
  if (!lost.empty()) throw Finding(lost.front() + " is lost");
}

}  // namespace

save::Record recordIn(const save::Record& save, const std::string& key) {
  return save.get(key).as<save::Record>().value_or(save::Record());
}

std::vector<std::string> flagsOnlyIn(const save::Record& one, const save::Record& other,
                                     const std::string& prefix) {
  std::vector<std::string> flags;
  const save::Members& members = one.members();
  // Members are sorted by key, so the keys with one prefix lie together and the loop may stop at
  // the first without it. An empty prefix matches the whole record.
  for (auto at = members.lower_bound(prefix); at != members.end(); ++at) {
    const auto& [key, value] = *at;
    if (!key.starts_with(prefix)) break;
    // A member of another type, such as a number, is no flag and is passed over.
    if (value.as<bool>().value_or(false) && !other.get(key).toBool()) flags.push_back(key);
  }
  return flags;
}

void auditPlayersProgress(const save::Record& before, const save::Record& after) {
  requireKept(recordIn(before, "completed"), recordIn(after, "completed"), "");
  for (const char* prefix : {"isPzzleFinish_level_", "isAchieve", "achieveFin", "LangEnter"}) {
    requireKept(before, after, prefix);
  }
}

void auditGamesProgress(const save::Record& before, const save::Record& after) {
  requireKept(before, after, "");
  // An equal clock passes: 120 after 120 is fine, 119 is a finding.
  if (after.get("timeCount").toInt() < before.get("timeCount").toInt()) {
    throw Finding("a level's clock has gone back");
  }
}

}  // namespace tests::random_player
