// Holds a level's tables against its art. The packer does it, and the engine again at every load.
#pragma once

#include "engine/level_table.h"
#include "runtime/symbol.h"

namespace engine {

/// Throws LevelError for the first view, instance, label, item or flag that does not exist.
void checkLevel(const LevelTable& table, const runtime::Library& library);

}  // namespace engine
