// Progress never goes back. These compare one state of the save with the next, and throw Finding.
#pragma once

#include <string>
#include <vector>

#include "save/value.h"

namespace tests::random_player {

/// The record under that key, or an empty one.
save::Record recordIn(const save::Record& save, const std::string& key);
/// The keys with that beginning that are true in `one` but not in `other`.
std::vector<std::string> flagsOnlyIn(const save::Record& one, const save::Record& other,
                                     const std::string& prefix);

/// Completed levels, solved puzzles and achievements.
void auditPlayersProgress(const save::Record& before, const save::Record& after);
/// The flags and the clock of one level's game.
void auditGamesProgress(const save::Record& before, const save::Record& after);

}  // namespace tests::random_player
