// No item is lost or doubled: the items held are exactly those that were taken and not used.
#pragma once

#include <vector>

#include "engine/level_table.h"
#include "save/value.h"

namespace tests::random_player {

/// Judges a level's record by its flags and the level's tables alone, and gives the items from slot
/// 1 on. Throws Finding.
std::vector<int> auditItems(const engine::LevelTable& table, const save::Record& game);

}  // namespace tests::random_player
